// What the question before overwriting punches costs a "Write" (without clearing: cells 1 to 6) against
// the simulated station at 1 ms per exchange: the reads of cells 1, 3 and 4 and the lookup of the card
// among those read out, against the same Write with "Ask before overwriting punches" off. The card holds
// three punches and was read out before, so the guard runs whole and asks nothing. The clock stops when
// the success beep starts. Also the lookup alone, in a table of 10000 cards.
#include "widgets/Panel.h"
#include "app/Unit1.h"
#include "operations/Services.h"
#include "app/StatSet.h"
#include "sim/SimStation.h"
#include "storage/Database.h"
#include "model/CardIdentity.h"
#include "storage/ReadOutCards.h"
#include "support/BeepWaitSkipper.h"

#include <QBindable>
#include <QCheckBox>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::chrono::microseconds WirePerReport{500}; // a round trip of 1 ms
const CardIdentity ReadOutCard{QStringLiteral("00101010"), QStringLiteral("6E000000")};

sim::Card cardWithPunches() {
    sim::Card card;
    card.set(1, ReadOutCard.writeTime.toStdString());
    card.set(3, ReadOutCard.number.toStdString());
    card.set(4, "07000000");
    card.set(5, "F1100000");
    card.set(6, "1F100512");
    card.set(7, "F0101530");
    return card;
}

// Argument: the question on (1) or off (0).
void BM_Write(benchmark::State &state) {
    Services services;
    TForm1 form(services);
    Form1 = &form;
    TForm2 countdown;
    Form2 = &countdown;
    form.Timer2->stop();
    form.WriteNumberClear->setChecked(false);
    form.IncNumToWrite->setChecked(false);
    form.NumToWrite->setText(QStringLiteral("110"));
    form.OPaskOverwrite->setChecked(state.range(0) != 0);
    form.services().readOutCards().record(ReadOutCard);

    sim::Bus::instance().reset();
    sim::Bus::instance().setRecording(false);
    sim::Station &station = sim::Bus::instance().attach();
    station.setLatency(WirePerReport);

    const BeepWaitSkipper beep(form);

    Seconds total{0};
    int exchanges = 0;
    for (auto _ : state) {
        station.layCard(cardWithPunches());
        const int beepsBefore = station.stats().beeps;
        const int exchangesBefore = station.stats().exchanges;
        const Clock::time_point start = Clock::now();
        form.NumberWriteClick(form.NumberWrite);
        if (station.stats().beeps != beepsBefore + 1) {
            state.SkipWithError("Write did not succeed");
            break;
        }
        const Seconds elapsed = beep.started() - start;
        state.SetIterationTime(elapsed.count());
        total += elapsed;
        exchanges = station.stats().exchanges - exchangesBefore;
    }
    state.counters["exchanges"] = exchanges;
    if (state.iterations() > 0)
        state.counters["ms"] = total.count() * 1e3 / static_cast<double>(state.iterations());

    sim::Bus::instance().reset();
    Form2 = nullptr;
    Form1 = nullptr;
}
BENCHMARK(BM_Write)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Argument: the card looked up was read out (1) or not (0).
void BM_ReadOutLookup(benchmark::State &state) {
    const QString Number = QStringLiteral("6E000000");
    QTemporaryDir dir;
    Database database(dir.filePath(QStringLiteral("k7.sqlite")));
    ReadOutCards cards(database);
    {
        QSqlDatabase db = database.connection();
        db.transaction();
        for (int i = 0; i < 10000; ++i)
            cards.record(CardIdentity{QStringLiteral("%1").arg(i, 8, 16, QLatin1Char('0')).toUpper(), Number});
        db.commit();
    }
    const CardIdentity card{state.range(0) != 0 ? QStringLiteral("00001A2B") : QStringLiteral("00FFFFFF"), Number};
    for (auto _ : state)
        benchmark::DoNotOptimize(cards.contains(card));
}
BENCHMARK(BM_ReadOutLookup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
