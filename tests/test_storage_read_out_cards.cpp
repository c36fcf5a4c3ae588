// The cards read out whole, kept by their identity (cells 1 and 3), on a real database, and the rows an
// older version kept under cell 1 alone.
#include "model/CardIdentity.h"
#include "storage/Database.h"
#include "storage/ReadOutCards.h"
#include "support/QStringPrinter.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const CardIdentity Card110{QStringLiteral("00101010"), QStringLiteral("6E000000")};
const CardIdentity Card111SameSecond{QStringLiteral("00101010"), QStringLiteral("6F000000")};

class ReadOutCardsTable : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Database database{dir.filePath(QStringLiteral("k7.sqlite"))};
};

TEST_F(ReadOutCardsTable, ACardIsKnownByItsWriteTimeAndNumberTogether) {
    ReadOutCards cards(database);
    ASSERT_TRUE(cards.isReady());
    const QDateTime first(QDate(2026, 5, 16), QTime(9, 0));
    ASSERT_TRUE(cards.record(Card110, first));
    EXPECT_TRUE(cards.contains(Card110));
    EXPECT_FALSE(cards.contains(Card111SameSecond));
    EXPECT_EQ(cards.readOutAt(Card110), first);

    // Read out again: the latest time is kept.
    ASSERT_TRUE(cards.record(Card110, first.addSecs(60)));
    EXPECT_EQ(cards.readOutAt(Card110), first.addSecs(60));
}

// A row an older version kept holds cell 1 alone: no identity matches it, so that card is asked about
// again before it is overwritten, never written blind.
TEST_F(ReadOutCardsTable, ARowKeptUnderCellOneAloneMatchesNoCard) {
    {
        ReadOutCards older(database);
        QSqlQuery query(database.connection());
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO read_out_cards (card, read_out) "
                                              "VALUES ('00101010', '2026-05-16T09:00:00.000')")));
    }
    ReadOutCards cards(database);
    ASSERT_TRUE(cards.isReady());
    EXPECT_FALSE(cards.contains(Card110));
    ASSERT_TRUE(cards.record(Card110));
    EXPECT_TRUE(cards.contains(Card110));
}

} // namespace
