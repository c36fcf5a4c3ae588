#pragma once

#include "event/FinishJudge.h"

#include <gtest/gtest.h>

class Database;

// The hand-made finish event (tests/data/event): "Finish Cup", courses Short (31, 32, 33) and Long (31, 32,
// 33, 34); Anna Berg, W21, No. 42, runs Short; Bo Dahl, M21, No. 43, runs Long. Read through the real
// readers of the course data and the start list.

// Kept in `database`, as the imports keep them.
::testing::AssertionResult KeepFinishEvent(Database &database);
// As a judge, without a database.
FinishJudge FinishEventJudge();
