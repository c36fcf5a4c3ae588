// The queue of unprinted slips in the local database: once per readout, oldest first, kept across a
// restart, bounded.
#include "storage/Database.h"
#include "storage/ReceiptQueue.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QDateTime At(QDate(2024, 5, 1), QTime(10, 0));

// A queue on a real file that can be closed and opened again. The members are destroyed in reverse
// order: the queue before the database it refers to, and the folder last, once the file is closed.
struct QueueOnDisk {
    QTemporaryDir dir;
    std::unique_ptr<Database> database;
    std::unique_ptr<ReceiptQueue> queue;

    explicit QueueOnDisk(int limit = ReceiptQueue::DefaultLimit) { open(limit); }
    // Doubles as the restart: both objects go and new ones open the same file. The queue is reset
    // first because it holds a reference to the database, and the old database is closed before
    // the new one opens.
    void open(int limit = ReceiptQueue::DefaultLimit) {
        queue.reset();
        database.reset();
        database = std::make_unique<Database>(dir.filePath(QStringLiteral("k7.sqlite")));
        queue = std::make_unique<ReceiptQueue>(*database, limit);
    }
};

} // namespace

TEST(ReceiptQueue, a_readout_queues_its_slip_once) {
    QueueOnDisk disk;
    ASSERT_TRUE(disk.queue->isReady()) << disk.queue->error().toStdString();
    const auto first = disk.queue->add(1, QStringLiteral("key-1"), QStringLiteral("slip 1"), At);
    EXPECT_GT(first.id, 0);
    EXPECT_FALSE(first.alreadyQueued);
    // The key alone decides: another result id and another text under key-1 are still refused,
    // with id 0 and nothing added.
    const auto again = disk.queue->add(2, QStringLiteral("key-1"), QStringLiteral("slip 1 again"), At);
    EXPECT_EQ(again.id, 0);
    EXPECT_TRUE(again.alreadyQueued);
    EXPECT_EQ(disk.queue->waitingCount(), 1);

    ASSERT_TRUE(disk.queue->markPrinted(first.id, At));
    EXPECT_EQ(disk.queue->waitingCount(), 0);
    // Printing takes the slip out of the waiting ones but not its key, which is what stops a
    // second slip for the same readout later.
    EXPECT_TRUE(disk.queue->add(3, QStringLiteral("key-1"), QStringLiteral("x"), At).alreadyQueued);
    EXPECT_TRUE(disk.queue->knowsReadout(QStringLiteral("key-1")));
    EXPECT_FALSE(disk.queue->knowsReadout(QStringLiteral("key-2")));
}

TEST(ReceiptQueue, a_slip_asked_for_again_is_always_queued) {
    QueueOnDisk disk;
    // Without a readout key the once-per-readout rule does not apply, so two identical requests
    // become two slips with rising ids.
    const auto first = disk.queue->add(1, QString(), QStringLiteral("a"), At);
    const auto second = disk.queue->add(1, QString(), QStringLiteral("a"), At);
    EXPECT_GT(first.id, 0);
    EXPECT_GT(second.id, first.id);
    EXPECT_EQ(disk.queue->waitingCount(), 2);
}

TEST(ReceiptQueue, oldest_first_and_a_failure_keeps_it_waiting_with_its_reason) {
    QueueOnDisk disk;
    const auto first = disk.queue->add(10, QStringLiteral("a"), QStringLiteral("first"), At);
    // Queued a second later than the first. The failures below must not move the first slip behind
    // it.
    disk.queue->add(11, QStringLiteral("b"), QStringLiteral("second"), At.addSecs(1));
    ASSERT_TRUE(disk.queue->markNotPrinted(first.id, QStringLiteral("refused")));
    ASSERT_TRUE(disk.queue->markNotPrinted(first.id, QStringLiteral("refused again")));
    const auto oldest = disk.queue->oldestWaiting();
    ASSERT_TRUE(oldest.has_value());
    EXPECT_EQ(oldest->id, first.id);
    EXPECT_EQ(oldest->resultId, 10);
    EXPECT_EQ(oldest->content, QStringLiteral("first"));
    // Each failure adds one to the attempts, while the reason is replaced by the latest and the
    // queueing time stays.
    EXPECT_EQ(oldest->attempts, 2);
    EXPECT_EQ(oldest->lastError, QStringLiteral("refused again"));
    EXPECT_EQ(oldest->queuedAt, At);
}

TEST(ReceiptQueue, the_waiting_slips_outlive_a_restart) {
    QueueOnDisk disk;
    disk.queue->add(1, QStringLiteral("a"), QStringLiteral("one"), At);
    // Both slips carry the same time, so the order checked after the restart cannot come from the
    // time alone.
    disk.queue->add(2, QStringLiteral("b"), QStringLiteral("two"), At);
    disk.open();
    ASSERT_TRUE(disk.queue->isReady());
    const auto waiting = disk.queue->waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].content, QStringLiteral("one"));
    EXPECT_EQ(waiting[1].content, QStringLiteral("two"));
    // The keys survive the restart as well, not only the waiting slips.
    EXPECT_TRUE(disk.queue->add(1, QStringLiteral("a"), QStringLiteral("one"), At).alreadyQueued);
}

TEST(ReceiptQueue, beyond_its_limit_the_oldest_waiting_slips_are_dropped) {
    QueueOnDisk disk(3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(disk.queue->add(i, QStringLiteral("k%1").arg(i), QString::number(i), At).dropped, 0);
    const auto fourth = disk.queue->add(4, QStringLiteral("k4"), QStringLiteral("4"), At);
    // With a limit of 3 the fourth slip is still taken and slip 1 makes room for it, leaving 2, 3
    // and 4. The caller learns of the loss from this count.
    EXPECT_EQ(fourth.dropped, 1);
    const auto waiting = disk.queue->waiting();
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_EQ(waiting.front().content, QStringLiteral("2"));
    EXPECT_EQ(waiting.back().content, QStringLiteral("4"));
    // A dropped slip's readout stays known: reading that card again does not bring the slip back.
    EXPECT_TRUE(disk.queue->add(1, QStringLiteral("k1"), QStringLiteral("1"), At).alreadyQueued);
}

TEST(ReceiptQueue, the_operator_drops_the_waiting_slips) {
    QueueOnDisk disk;
    disk.queue->add(1, QStringLiteral("a"), QStringLiteral("one"), At);
    disk.queue->add(2, QString(), QStringLiteral("two"), At);
    // Returns how many slips were dropped, here one with a readout key and one without.
    EXPECT_EQ(disk.queue->dropWaiting(), 2);
    EXPECT_EQ(disk.queue->waitingCount(), 0);
    EXPECT_FALSE(disk.queue->oldestWaiting().has_value());
}

TEST(ReceiptQueue, without_a_database_nothing_is_queued) {
    QTemporaryDir dir;
    // The folder does not exist and the access is read-only, so there is nothing to open and
    // nothing gets created.
    Database database(dir.filePath(QStringLiteral("missing/folder/k7.sqlite")), Database::Access::ReadOnly);
    ReceiptQueue queue(database);
    EXPECT_FALSE(queue.isReady());
    EXPECT_FALSE(queue.error().isEmpty());
    // The queue can still be called when it is not ready: an add answers with id 0 and the count
    // is 0, so callers need no check of their own first.
    EXPECT_EQ(queue.add(1, QStringLiteral("a"), QStringLiteral("one"), At).id, 0);
    EXPECT_EQ(queue.waitingCount(), 0);
}
