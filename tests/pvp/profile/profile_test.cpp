// Profiles: the local player's random first name, the roster bots' saved points, bot picks, flags and
// the country lookup against a server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "engine/core/scene_object.h"
#include "engine/platform/player_prefs.h"
#include "profile_fixture.h"
#include "support/loopback_server.h"

namespace {

using testing_support::LoopbackServer;

// A YAML list for the database's m_BotInfos. The flag names have to match sprites that the fixture
// creates in SetUp.
const char* kRoster =
    "[{m_Name: Vex, m_CountryCode: FR, m_CountryFlag: fr, m_TotalNumOfPoints: 50, "
    "m_DifficultyType: Hard}, {m_Name: Orrin, m_CountryCode: DE, m_CountryFlag: de, "
    "m_TotalNumOfPoints: 20, m_DifficultyType: Easy}]";

class ProfileTest : public testing_support::ProfileTest {};

TEST_F(ProfileTest, ANewPlayerGetsARandomNameOnceAndAStoredOneStays) {
  const std::regex form("PLAYER#[A-Z]{2}[0-9]{4}");
  // The name is random, so one sample would prove little; regex_match also demands that the whole
  // name fits the form.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(std::regex_match(PlayerDatabaseSO::GenerateRandomName(), form));

  auto database = Database(kRoster);
  auto local = database->localPlayerPersonalInfo();
  EXPECT_TRUE(std::regex_match(local->name(), form));
  EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), local->name());
  EXPECT_EQ(database->localPlayerPersonalInfo(), local);
  // The suffix gives the new database its own assets, but they use the same preference keys. That
  // is how a restart is imitated: stored values carry over, objects do not.
  EXPECT_EQ(Database(kRoster, "2")->localPlayerPersonalInfo()->name(), local->name())
      << "the next run keeps it";

  engine::PlayerPrefs::SetString("PlayerName", "");
  EXPECT_EQ(Database(kRoster, "3")->localPlayerPersonalInfo()->name(), "")
      << "an empty name counts as stored";

  const auto& ranked = *database->value();
  // Two roster bots plus the local player.
  ASSERT_EQ(ranked.size(), 3u);
  EXPECT_EQ(ranked[0]->name(), "Vex");
  EXPECT_TRUE(ranked[2]->isLocal()) << "the player comes last before any sorting";
  EXPECT_EQ(local->avatarFrame(), nullptr) << "no frame in use";
  engine::PlayerPrefs::SetString("PlayerCountry", "ZZ");
  EXPECT_EQ(local->nationalFlag()->name(), "us") << "a code the table lacks shows the US flag";
}

TEST_F(ProfileTest, RosterPointsComeBackFromTheSaveFileAndUnknownRecordsStay) {
  auto database = Database(kRoster);
  // Nothing has been saved yet, so this load has to leave the authored points in place.
  savedData->Load();
  auto vex = database->GetBotByName("Vex");
  ASSERT_TRUE(vex);
  EXPECT_EQ(vex->GetTotalNumOfPoints(), 50) << "no file: the authored points";
  // 71.5 is exact in a float, so the comparison after reloading can be for equality.
  vex->SetTotalNumOfPoints(71.5f);
  savedData->Save();

  // The next run: Orrin has left the roster, whose file still names him.
  auto next = Database("[{m_Name: Vex, m_TotalNumOfPoints: 50}, {m_Name: Nia, m_TotalNumOfPoints: 5}]", "2");
  // Creating the second database replaced savedData, so this loads the new run's asset from the
  // file that the first run saved.
  savedData->Load();
  EXPECT_EQ(next->GetBotByName("Vex")->GetTotalNumOfPoints(), 71.5f);
  EXPECT_EQ(next->GetBotByName("Nia")->GetTotalNumOfPoints(), 5) << "new to the roster: authored points";
  EXPECT_EQ(next->GetBotByName("Orrin"), nullptr);
  const auto& records = savedData->data()->m_BotInfosSaveData;
  // Vex and Orrin come from the file, in that order, and Nia is appended because the file has no
  // record of her.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1]->userId, "Orrin") << "a record of a bot no longer on the roster stays untouched";
  EXPECT_EQ(records[1]->totalNumOfPoints, 20);
  next->GetBotByName("Nia")->SetTotalNumOfPoints(9);
  // The bot writes through to its record, so the new points are there for the next save without
  // any copying step.
  EXPECT_EQ(records[2]->totalNumOfPoints, 9) << "the appended record is the bot's own";
}

TEST_F(ProfileTest, ThreePicksInTenAreRosterBotsAndTheRestAreNewAnonymousOnes) {
  auto database = Database(kRoster);
  int roster = 0;
  // At a true share of 0.3, 2000 picks have a standard deviation of about 0.01, so the tolerance
  // of 0.04 is nearly four of them and a chance failure is rare.
  const int picks = 2000;
  for (int i = 0; i < picks; ++i) {
    auto bot = database->GetRandomBotInfo(DifficultyType::Easy);
    ASSERT_TRUE(bot);
    if (!database->IsAnonymousBot(*bot)) {
      ++roster;
      continue;
    }
    // Anonymous bots are Medium even though Easy was asked for.
    EXPECT_EQ(bot->difficultyType(), DifficultyType::Medium);
    const float points = bot->GetTotalNumOfPoints();
    // The points are whole numbers from 0 to 100; the round trip through int exposes a fraction.
    EXPECT_TRUE(points >= 0 && points <= 100 && points == float(int(points))) << points;
    EXPECT_EQ(bot->avatarFrame(), nullptr);
    EXPECT_EQ(bot->avatar()->name(), "face");
    ASSERT_NE(bot->nationalFlag(), nullptr);
  }
  EXPECT_NEAR(double(roster) / picks, 0.3, 0.04);

  // Copies a roster bot's name and country, to show that membership goes by the object and not by
  // its contents.
  AIBotInfo lookalike("Vex", {}, "FR", CountryInfo(), 1, DifficultyType::Hard);
  EXPECT_TRUE(database->IsAnonymousBot(lookalike)) << "a bot with a roster name is still not on the roster";
  // A predicate no roster bot meets still gives a roster bot.
  auto top = database->GetRandomBotInfoOnTopRank([](const AIBotInfo&) { return false; });
  EXPECT_FALSE(database->IsAnonymousBot(*top));
}

class CountryLookupTest : public testing_support::ProfileTest {
 protected:
  // The lookup address is static and would outlive the test, so it is reset here to keep later
  // tests from using this server's address.
  void TearDown() override {
    NationalFlagManagerSO::SetLookupUrl("");
    ProfileTest::TearDown();
  }

  // Steps the engine until `done` holds. The pause between frames gives the server real time to
  // answer. After ten seconds it returns without failing, so callers have to check the outcome
  // themselves.
  void RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST_F(CountryLookupTest, ALookupRetriesUntilTheServiceAnswersThenStoresTheCountry) {
  // Refused, then answers that are no country: a failure status, malformed, of the wrong type, larger
  // than any reply may be, and nested too deep; then the country.
  const std::string huge = R"({"geoplugin_status": 200, "geoplugin_countryCode": "DE", "pad": ")" +
                           std::string(NationalFlagManagerSO::kMaxReplyBytes, 'x') + "\"}";
  const std::string deep = std::string(4000, '[') + std::string(4000, ']');
  // The replies are used up in order, one for each connection, so seven entries mean seven
  // connections before FR is stored.
  LoopbackServer server(
      {"", LoopbackServer::Reply(200, R"({"geoplugin_status": 404})"),
       LoopbackServer::Reply(200, "{not json"), LoopbackServer::Reply(200, R"({"geoplugin_status": [1]})"),
       LoopbackServer::Reply(200, huge), LoopbackServer::Reply(200, deep),
       LoopbackServer::Reply(200, R"({"geoplugin_status": 200, "geoplugin_countryCode": "FR"})")});
  NationalFlagManagerSO::SetLookupUrl(server.Url());
  auto flags = Flags();
  auto& shown = engine::SceneObject::Create("Flag");
  {
    engine::InstantiationScope scope;
    // The image has to be known to the resolver before the UI's fields are read, because
    // m_NationalFlagImage refers to it by name.
    m_Resolver.Add(shown.AddComponent<engine::Image>());
    engine::ReadFields(
        shown.AddComponent<NationalFlagUI>(),
        engine::ParseYaml("m_NationalFlagManagerSO: Flags\nm_NationalFlagImage: Flag", "ui.yaml"),
        &m_Resolver);
  }
  EXPECT_EQ(shown.GetComponent<engine::Image>()->sprite()->name(), "us") << "the initial country meanwhile";
  ASSERT_NE(engine::SceneObject::Find("CountryCodeDetection_CoroutineRunner"), nullptr);

  // Waits for the key and not for a value: the initial US is only the variable's default and is
  // not stored.
  RunUntil([&] { return engine::PlayerPrefs::HasKey("PlayerCountry"); });
  EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerCountry"), "FR");
  EXPECT_EQ(server.connections(), 7);
  EXPECT_EQ(shown.GetComponent<engine::Image>()->sprite()->name(), "fr");
  // The runner object is gone one frame after the country is stored.
  Frames(1);
  EXPECT_EQ(engine::SceneObject::Find("CountryCodeDetection_CoroutineRunner"), nullptr);
  // Six attempts fail, but only three of them log an error.
  EXPECT_EQ(Errors().size(), 3u) << "the unreadable replies are logged";
}

TEST_F(CountryLookupTest, AStoredCountryOrNoAddressSendsNothing) {
  LoopbackServer server(
      {LoopbackServer::Reply(200, R"({"geoplugin_status": 200, "geoplugin_countryCode": "DE"})")});
  // The key exists before the flag table is made, so no lookup starts although an address is set.
  engine::PlayerPrefs::SetString("PlayerCountry", "");
  NationalFlagManagerSO::SetLookupUrl(server.Url());
  Flags();
  // Removes the stored country, so that in this half the missing address alone holds the lookup
  // back.
  engine::PlayerPrefs::DeleteKey("PlayerCountry");
  NationalFlagManagerSO::SetLookupUrl("");
  Flags("2");
  // Gives a lookup started by mistake time to connect, without which the zero below would prove
  // nothing.
  Frames(30);
  EXPECT_EQ(server.connections(), 0);
  EXPECT_EQ(engine::SceneObject::Find("CountryCodeDetection_CoroutineRunner"), nullptr);
}

}  // namespace
