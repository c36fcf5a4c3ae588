#pragma once

#include "model/CardIdentity.h"
#include "model/ResultPunch.h"
#include "reader/ResultOutbox.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CardCells;
class Services;
class StationSession;
struct KeptResult;

// What a reader cycle read of a card.
struct CardReadout {
    CardIdentity identity;
    std::optional<int32_t> number;    // cell 3's competitor number; none when it holds 0
    std::vector<ResultPunch> punches; // the listed punches in cell order, as far as they were read
    bool whole = false;               // every cell of the card was read
};

// The reader's settings that a cycle follows.
struct ReaderSettings {
    bool numberFromCard = true; // a number on the card counts as confirmed: no wait for the operator
};

// The reader cycle: each tick looks for a card on the station and reads a new one once (its identity,
// number and punches), waits for the competitor number unless the card gave it, and hands the result to
// the outbox. The wait is a state, not a loop: the station's connection stays held until confirm(),
// skip() or abandon() ends it, after the event that called them.
//
// A card counts as read once every cell was read; a card whose reading failed is read again at the next
// tick. The newest result kept by an earlier run, found again on the station with the same punches,
// counts as read and is not posted twice.
//
// It is the outbox's address: the values given by setHostAndLogin() and setAddress(), never a field read
// at post time. One reader cycle per Services.
class ReaderCycle : public QObject {
    Q_OBJECT
public:
    enum class Status { WaitingForCard, ReadingCard, InputNumber, Sending, ReadFailed };
    Q_ENUM(Status)

    explicit ReaderCycle(Services &services, QObject *parent = nullptr);
    ~ReaderCycle() override;

    void setSettings(const ReaderSettings &settings) { settings_ = settings; }
    const ReaderSettings &settings() const { return settings_; }

    // The host and login as committed (their editing ended, or kept from an earlier run).
    void setHostAndLogin(const QString &host, const QString &login);
    // The whole address as the operator committed it, the password included; from now on posts may be
    // signed. The password is held for this run only.
    void setAddress(const ReaderAddress &address);
    const ReaderAddress &address() const { return address_; }
    bool passwordGiven() const { return passwordGiven_; }

    // Runs one cycle. False when none started: one is under way, or another operation holds the station.
    bool tick();
    // The operator's number for the card being read; ends the wait. False (and nothing changes) outside
    // a cycle, or for a number nobody can be given.
    bool confirm(const QString &number);
    // Ends the wait without a post: the readout is kept as skipped, with the number typed so far.
    void skip(const QString &numberTypedSoFar = QString());
    // The program ends: a wait ends with nothing posted or kept.
    void abandon();

    // A cycle is under way, its wait for the number included.
    bool running() const { return running_; }
    bool waitingForNumber() const { return waiting_; }
    // The latest status told; none before the first.
    std::optional<Status> status() const { return status_; }
    // The last card found could not be read whole; it is read again at the next tick.
    bool cardNotReadWhole() const { return cardNotReadWhole_; }
    // The identity text of the card last read whole; "GGGGGGGG" after a cycle that found no card; empty
    // before the first.
    QString LastCard() const { return lastCard_; }

signals:
    // A cycle began: the confirmation of an earlier number is void.
    void cycleStarted();
    void statusChanged(ReaderCycle::Status status);
    // The reading got as far as the punches (whole, or up to a failed cell).
    void cardRead(const CardReadout &readout);
    // A new card was read whole: its result follows, once its number is confirmed.
    void cardAccepted(const CardReadout &readout);
    // The number that goes with the card being read: taken from the card, or confirmed by the operator.
    void numberConfirmed(const QString &number);
    void waitingForNumberChanged(bool waiting);
    void cardNotReadWholeChanged(bool notWhole);
    // The cycle is over and its connection closed.
    void cycleEnded();

private:
    void tellStatus(Status status);
    enum class Reading { NoNewCard, Read, Failed };
    enum class Ending { Confirmed, Skipped, Abandoned };

    Reading readNewCard(CardCells &cells);
    bool isKeptBeforeStart(const CardIdentity &identity) const;
    void keepNewestBeforeStart();
    void waitForConfirmation();
    void resumeSoon();
    void endWait();
    void endCycle(Reading reading, Ending ending);
    void SubmitResult();

    Services &services_;
    ReaderSettings settings_;
    ReaderAddress address_;
    bool passwordGiven_ = false;

    QString lastCard_;
    // The newest result kept before this run, while its card may still lie on the station since the start.
    // Gone once a cycle found no card or read one.
    std::unique_ptr<KeptResult> keptBeforeStart_;

    bool running_ = false;
    bool waiting_ = false;
    std::optional<Status> status_;
    bool cardNotReadWhole_ = false;
    CardReadout readout_;
    std::optional<QString> confirmedNumber_;
    std::optional<QString> skippedWith_; // "Skip card" during the wait, with the number typed so far
    bool abandoned_ = false;
    std::unique_ptr<StationSession> session_; // the cycle's connection, held through its wait
};
