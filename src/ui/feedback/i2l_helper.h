#pragma once
// The door from code to the translations: a term, named by I2LTerm or by text, becomes the text of the
// player's current language. A term's key is its name with every "_" written as "-".

#include <string>

#include "engine/core/type_registry.h"

ENGINE_ENUM(
    I2LTerm, int, Unpack_TapTap = 0, Unpack_YouGot = 1, Unpack_TapToOpen = 2, Unpack_TapToContinue = 3,
    AvatarSettings_Avatar = 4, AvatarSettings_NameExists = 5, AvatarSettings_Use = 6, AvatarSettings_Used = 7,
    Settings_Settings = 8, Settings_ON = 9, Settings_OFF = 10, Settings_Haptics = 11, Settings_Sounds = 12,
    Settings_RateUs = 13, Settings_PrivacyPolicy = 15, Settings_TermOfUse = 16, MessageManager_Okay = 17,
    MessageManager_NoThanks = 18, RVButtonBehavior_Title_NoConnection = 19,
    RVButtonBehavior_Desc_NoConnection = 20, RVButtonBehavior_Title_Oops = 21,
    RVButtonBehavior_Desc_Oops = 22, CharacterStat_HP = 23, CharacterStat_ATK = 24, CharacterStat_CRIT = 25,
    CharacterStat_SSKILL1 = 26, CharacterStat_SSKILL2 = 27, CharacterStat_SSKILL3 = 28,
    CharacterShop_FormProgression = 29, ButtonTitle_Use = 30, ButtonTitle_Used = 31, ButtonTitle_Select = 32,
    ButtonTitle_Selected = 33, ButtonTitle_Upgrade = 34, ButtonTitle_MaxUpgraded = 35,
    ButtonTitle_Awaken = 36, ButtonTitle_OpenOffer = 37, ButtonTitle_Demo = 38, ButtonTitle_Back = 39,
    CharacterShop_UnlockCondition = 40, FightResult_Win = 41, FightResult_Lose = 42, FightResult_Prize = 43,
    FightResult_Lost = 44, FightResult_Winner = 45, FightResult_YouLose = 46, FightResult_Continue = 47,
    FightResult_GetBack = 48, FightResult_GetMore = 49, PvPPreparingMatch_Prize = 50,
    PvPPreparingMatch_OverallScore = 51, PvPPreparingMatch_Advantage = 52, PvPPreparingMatch_Even = 53,
    PvPPreparingMatch_MatchStartIn = 54, PvPPreparingMatch_SearchingForOpponentIn = 55, PvPArenaCard_Win = 56,
    PvPArenaCard_Lose = 57, PvPArenaCard_Prize = 58, PvPArenaCard_EntryFee = 59, PvPArenaCard_Title = 60,
    PvPTrophyRoad_Claim = 61, PvPTrophyRoad_UpcomingContent = 62, RVButtonBehavior_Title_Free = 91,
    QelGachaItemCell_Starter = 92, QelGachaItemCell_Level = 93, QelGachaItemCell_Locked = 94,
    GearType_Amulet = 95, GearType_BicepBand = 96, GearType_KneeGuard = 97, GearType_Necklace = 98,
    GearType_Ring = 99, GearType_WristWrap = 100, GearDetailUI_MaxLevel = 101, PvPArenaCardInfo_Info = 102,
    FightingArea_Guard = 103, FightingArea_Stunned = 104, FormTutorial_FirstPanel = 105,
    FormTutorial_SecondPanel = 106, FormTutorial_ThirdPanel = 107, General_Buy = 108,
    General_Leaderboard = 109, General_Shop = 110, General_Main = 111, General_Character = 112,
    General_BattlePass = 113, General_NoThanks = 114, General_Box = 115, General_FreeExclamation = 116,
    General_Collect = 117, General_Now = 118, General_CollectNow = 119, FTUEControl_TapToContinue = 120,
    FTUEControl_Welcome = 121, FTUEControl_BlockCheckpoint = 122, FTUEControl_FuryCheckpoint = 123,
    FTUEControl_FreeFightCheckpoint = 124, FTUEControl_AttackTutorial = 125, FTUEControl_ChainTutorial = 126,
    FTUEControl_FuryBarTutorial = 127, FTUEControl_HeavyTutorial = 128, FTUEControl_HeavyTutorial2 = 129,
    FTUEControl_DodgeTutorial = 130, FTUEControl_FuryTutorial = 131, FTUEControl_StunTutorial = 132,
    FTUEControl_SSkillTutorial = 133, FTUEControl_BlockMission = 134, FTUEControl_ChainMission = 135,
    FTUEControl_HeavyMission = 136, FTUEControl_DodgeMission = 137, FTUEControl_BlockTip = 138,
    FTUEControl_HeavyTip = 139, FTUEControl_DodgeTip = 140, FTUEControl_FuryTip = 141,
    CurrencyExchangePopup_YouNeedMoreCoins = 142, PvPArenaCard_Loot = 143, PvpArenaCard_Guarantee = 144,
    BoosterShop_Booster = 145, SurrenderPopup_Title = 146, SurrenderPopup_Message = 147,
    SurrenderPopup_KeepPlaying = 148, SurrenderPopup_Leave = 149, PvPArenaCardInfo_BestOfThree = 150,
    PvPArenaCardInfo_BestOfOne = 151, PvPArenaCardInfo_AreaFormat = 152, PvPArenaCardInfo_ArenaReward = 153,
    PvPArenaCardInfo_ArenaRewardDescription = 154, PvPArenaCardInfo_TitleInfo = 155,
    PvPArenaCard_UnlockAt = 156, RarityType_Common = 157, RarityType_Epic = 158, RarityType_Legendary = 159,
    ProTip_Title = 160, ProTip_Tip1 = 161, ProTip_Tip2 = 162, ProTip_Tip3 = 163)

class I2LHelper {
 public:
  I2LHelper() = delete;

  static std::string TranslateTerm(I2LTerm term);
  /// The key's text in the current language; a term without one is logged and gives the empty text.
  static std::string TranslateTerm(const std::string& term);
  /// The term with every "_" written as "-".
  static std::string TermKey(std::string term);
};
