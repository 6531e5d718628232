# The trace test plays whole levels, the busy one and its larger copies
# among them: longer than the suite's default allowance.
set_tests_properties(LevelTraceTest.TheBusyLevel LevelTraceTest.TheBusyLevelTwiceAsLarge
                     LevelTraceTest.TheBusyLevelFourTimesAsLargeForTwentySeconds PROPERTIES TIMEOUT 900)
