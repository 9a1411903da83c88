# The longest tests and what each costs (its seconds in a normal build), so
# that ctest starts them first when it runs tests in parallel: a fresh
# checkout has no timings of earlier runs, and a long test started last
# would hold the whole run up. Read by ctest after the discovered tests; a
# name that names no test is passed over, so a renamed test keeps its place
# here only under its new name.
set(long_tests
  DemoComputerWalk.EveryQuarterPaysTheMajorsWithoutAFailedLookup 87
  DemoPhaseWorkYear.EveryPointOfTheWalkRunsItsWorkWithoutAFailure 41
  BiddingChatLayout.TheChatWindowHasNoLayoutFaultsInAGameOverTheNetwork.1920x1080 17
  DemoMonthByWindows.TwoPeoplePlayAMonthSaveItAndGoOnWhereTheyWereAfterLoadingIt 15
  ChatWindow.AMessageToBritainTicksOnlyBritainAndTheTicksChangeWhoTakesPart 12
  DemoHotSeatTurn.FranceMovesACorpsAndEndsItsPhaseAndTheTopBarFollowsTheNationToPlay 8
  Newcomer.TheAreaPanelsSixBoxButtonsShowTheirWholePictures 7
  DemoComputerEconomics.EachMajorSpendsItsMarchMoneyAndFranceShowsItsArithmetic 7
  NationPanelsWindow.PortugalsPanelsStandBesideLisbon 6
  ComputerWalk.EachNationPlaysEachPhaseOnceInOrder 6
  ComputerWalk.EconomicPhaseOnlyInQuarterMonths 6
  ComputerWalk.TwoYearsFollowTheCalendarAndThePhaseLayout 6
  ComputerWalk.CombatFollowsTheMovementOfTheNationThatFoundABattle 6
  BiddingChatLayout.TheChatWindowHasNoLayoutFaultsInAGameOverTheNetwork.1024x768 5
  PbemHostedGame.TheBuildsNavalAndLandMovementsFilesAreTakenOnBothMachines 5
  ComputerWalk.SkipFlagsOnceAndAlways 5
  ComputerWalk.HeadlinesOfComputerTurns 5
  ShellLayout.TheMapWindowHasNoLayoutFaultsInAnyPhaseOnEitherPageOfItsButtons.1920x1080 5
  DemoMapBattle.AClickOnParisInTheLandCombatPhaseFightsItsBattleInTheWindowAndTheMapShowsTheResult 4
  PerUseLayout.TheBattleWindowHasNoLayoutFaultsAtAnyStepOfADemoBattle.1920x1080 4
  DemoBattleButtons.ThePressOnTheNextBattleButtonOpensTheBattleWindowOverTheMap 3
  PerUseLayout.TheBattleWindowHasNoLayoutFaultsAtAnyStepOfADemoBattle.1024x768 3
  PbemTwoFolders.EachSeatsTurnFileReadInTheOtherFolderLeavesBothHoldingTheSameGame 3
  PerUseLayout.TheStandingOrdersDialogHasNoLayoutFaults.1920x1080 3
  ShellLayout.TheMapWindowHasNoLayoutFaultsInAnyPhaseOnEitherPageOfItsButtons.1024x768 3
  PerUseLayout.TheMapWindowWithACorpsAndItsLeaderSelectedHasNoLayoutFaults.1024x768 3
  PerUseLayout.TheMapWindowWithACorpsAndItsLeaderSelectedHasNoLayoutFaults.1920x1080 3
  PerUseLayout.TheExternalCombatDialogHasNoLayoutFaults.1920x1080 2
  SavedGames.TheHotSeatPasswordIsAskedBeforeTheLoadedGameReplacesTheRunningOne 2
  SavedGames.AGameByEmailAsksThisMachinesSeatForItsPasswordBeforeTheLoadedGameReplacesTheRunningOne 2
  ShellLayout.EveryOtherWindowMadeAtStartHasNoLayoutFaults.1024x768 2
  PerUseLayout.TheExternalCombatDialogHasNoLayoutFaults.1024x768 2
  DemoBattleButtons.ThePressOnTheAssaultButtonOpensTheBattleWindowForTheBesiegedCity 2
  DemoClickHelp.WhatTheHelpSaysOfClicksOnACounterIsWhatTheMapDoes 2
)
while(long_tests)
  list(POP_FRONT long_tests name cost)
  set_tests_properties(${name} PROPERTIES COST ${cost})
endwhile()
