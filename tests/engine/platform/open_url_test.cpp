// Opening addresses: only http and https, recorded in tests; and the network's reachability.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/network.h"
#include "engine/platform/open_url.h"
#include "support/world.h"

namespace {

using namespace engine;

// Brings in the captured log and the Logged() helper of the world fixture.
class OpenUrlTest : public testing_support::WorldTest {};

TEST_F(OpenUrlTest, OnlyWebAddressesOpenAndOthersAreRefusedWithAWarning) {
  EXPECT_TRUE(OpenUrl("https://example.org/privacy"));
  // The scheme is compared without regard to case, but the address is recorded exactly as it was
  // given.
  EXPECT_TRUE(OpenUrl("HTTP://example.org"));
  // Besides other schemes, the list holds addresses without a host, ones with a space or a line
  // break inside, and one that starts with a dash. Having http somewhere in the text is therefore
  // not enough.
  const char* refused[] = {"",
                           "file:///etc/passwd",
                           "javascript:alert(1)",
                           "mailto:someone@example.org",
                           "https://",
                           "https:///path",
                           "http://example.org/a b",
                           "http://example.org/\n--help",
                           "-https://example.org",
                           "ftp://example.org"};
  for (const char* url : refused) {
    // The log is emptied for each address, so a warning from an earlier one cannot satisfy the
    // check.
    log.clear();
    EXPECT_FALSE(OpenUrl(url)) << url;
    EXPECT_TRUE(Logged(LogType::Warning, "only http and https")) << url;
  }
  // The whole list is compared, which also shows that none of the refused addresses was recorded.
  EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"https://example.org/privacy", "HTTP://example.org"}));
}

TEST_F(OpenUrlTest, TheNetworkIsReachableUnlessATestSaysOtherwise) {
  EXPECT_TRUE(Network::IsReachable());
  Network::SetReachable(false);
  EXPECT_FALSE(Network::IsReachable());
  // The test's setting stays in force until it is reset, after which the network counts as
  // reachable again.
  Network::Reset();
  EXPECT_TRUE(Network::IsReachable());
}

}  // namespace
