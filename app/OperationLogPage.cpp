#include "app/OperationLogPage.h"
#include "model/TimeSource.h"

#include "widgets/FormStyle.h"
#include "widgets/Panel.h"
#include "app/CardExport.h"
#include "app/ExportProgress.h"
#include "model/OperationOutcome.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 36;     // a row can be tapped
constexpr int ControlHeight = 50; // as the button panels

const QStringList Headers = {QStringLiteral("Started"),    QStringLiteral("Operation"),
                             QStringLiteral("Role"),       QStringLiteral("Control"),
                             QStringLiteral("Target time"), QStringLiteral("Competitor"),
                             QStringLiteral("Outcome"),    QStringLiteral("Reason"),
                             QStringLiteral("ms")};

const Operation NamedOperations[] = {
    Operation::SetUnit,      Operation::CardCheck,     Operation::NumberWrite,       Operation::CardFormat,
    Operation::ActiveModeOn, Operation::ActiveModeOff, Operation::ResetBatteryCheck, Operation::SimpleRead,
    Operation::SimpleWrite,  Operation::Beep,          Operation::ReaderCycle,
};

QComboBox *touchCombo(QWidget *parent, const char *name) {
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setFixedHeight(ControlHeight);
    combo->setFont(FormStyle::font(QStringLiteral("Arial"), 19));
    return combo;
}

ButtonPanel *pagePanel(QWidget *parent, const char *name, const QString &caption) {
    auto *panel = new ButtonPanel(caption, parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setMinimumWidth(160);
    return panel;
}

QString numberText(const std::optional<qint64> &n) {
    return n ? QString::number(*n) : QString();
}

// A move of the PC clock is no operation: the row tells the move, rounded to seconds.
QString outcomeText(const OperationRecord &r) {
    if (r.clockMoveMs) {
        const qint64 ms = *r.clockMoveMs;
        const qint64 seconds = (ms >= 0 ? ms + 500 : ms - 500) / 1000;
        return QStringLiteral("moved %1%2 s").arg(seconds >= 0 ? QStringLiteral("+") : QString()).arg(seconds);
    }
    return r.succeeded ? QStringLiteral("Succeeded") : QStringLiteral("Failed");
}

QStringList rowTexts(const OperationRecord &r) {
    return {r.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            r.operation,
            r.role,
            numberText(r.controlNumber),
            r.targetTime,
            numberText(r.competitorNumber),
            outcomeText(r),
            r.reason,
            QString::number(r.durationMs)};
}

} // namespace

OperationLogPage::OperationLogPage(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OperationLogPage"));
    FormStyle::fillWithWindowColor(this);

    Day = touchCombo(this, "OPday");
    Outcome = touchCombo(this, "OPresult");
    Outcome->addItems({QStringLiteral("All outcomes"), QStringLiteral("Succeeded"), QStringLiteral("Failed")});
    OperationKind = touchCombo(this, "OPoperation");
    OperationKind->addItem(QStringLiteral("All operations"));
    for (const Operation operation : NamedOperations)
        OperationKind->addItem(OperationName(operation));
    Export = pagePanel(this, "OPexport", QStringLiteral("Export"));
    Return = pagePanel(this, "OPreturn", QStringLiteral("Return"));
    Return->setRaised(true);

    Table = new QTableWidget(0, static_cast<int>(Headers.size()), this);
    Table->setObjectName(QStringLiteral("OPtable"));
    Table->setHorizontalHeaderLabels(Headers);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setDefaultSectionSize(RowHeight);
    Table->horizontalHeader()->setStretchLastSection(false);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setSectionResizeMode(7, QHeaderView::Stretch);
    Table->setFont(FormStyle::font(QStringLiteral("Arial"), 17));
    Table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    State = new QLabel(this);
    State->setObjectName(QStringLiteral("OPjournalState"));
    State->setFont(FormStyle::font(QStringLiteral("Arial"), 17, true));
    FormStyle::setTextColor(State, FormStyle::AlarmTextColor);
    State->setWordWrap(true);
    State->hide();

    auto *controls = new QHBoxLayout;
    controls->setSpacing(10);
    controls->addWidget(Day, 2);
    controls->addWidget(Outcome, 2);
    controls->addWidget(OperationKind, 2);
    controls->addWidget(Export, 1);
    controls->addWidget(Return, 1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(8);
    page->addLayout(controls);
    page->addWidget(State);
    page->addWidget(Table, 1);

    connect(Table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value >= Table->verticalScrollBar()->maximum())
            showMore();
    });
    for (QComboBox *combo : {Day, Outcome, OperationKind})
        connect(combo, &QComboBox::currentIndexChanged, this, &OperationLogPage::showRecords);
    connect(Export, &ButtonPanel::clicked, this, &OperationLogPage::exportClicked);
    connect(Return, &ButtonPanel::clicked, this, &OperationLogPage::returnClicked);
}

void OperationLogPage::addFooter(QWidget *widget) {
    widget->setParent(this);
    layout()->addWidget(widget);
}

void OperationLogPage::setJournal(OperationJournal *journal) {
    // Read when the page is opened (refresh()), not before.
    journal_ = journal;
    Table->setRowCount(0);
    oldestShown_ = 0;
}

void OperationLogPage::refresh() {
    const QVariant day = Day->currentData();
    {
        const QSignalBlocker quiet(Day);
        Day->clear();
        Day->addItem(QStringLiteral("All days"));
        if (journal_)
            for (const QDate &d : journal_->days())
                Day->addItem(d.toString(QStringLiteral("ddd yyyy-MM-dd")), d);
        const int kept = Day->findData(day);
        Day->setCurrentIndex(kept >= 0 ? kept : 0);
    }
    showRecords();
}

OperationFilter OperationLogPage::filter() const {
    OperationFilter f;
    if (Day->currentData().isValid())
        f.day = Day->currentData().toDate();
    if (Outcome->currentIndex() > 0)
        f.succeeded = Outcome->currentIndex() == 1;
    if (OperationKind->currentIndex() > 0)
        f.operation = OperationKind->currentText();
    return f;
}

void OperationLogPage::showRecords() {
    Table->setRowCount(0);
    oldestShown_ = 0;
    showMore();
    const QString error = journal_ ? journal_->error() : QStringLiteral("no local database");
    State->setText(QStringLiteral("Nothing is being kept: ") + error);
    State->setVisible(!journal_ || !journal_->isReady() || !error.isEmpty());
}

void OperationLogPage::showMore() {
    if (!journal_ || (Table->rowCount() > 0 && oldestShown_ == 0))
        return;
    const std::vector<OperationRecord> page = journal_->records(filter(), PageSize, oldestShown_);
    oldestShown_ = static_cast<int>(page.size()) == PageSize ? page.back().id : 0;
    int row = Table->rowCount();
    Table->setRowCount(row + static_cast<int>(page.size()));
    for (const OperationRecord &record : page) {
        const QStringList texts = rowTexts(record);
        for (int col = 0; col < texts.size(); ++col) {
            auto *item = new QTableWidgetItem(texts[col]);
            if (!record.succeeded)
                item->setForeground(QColor(192, 0, 0));
            Table->setItem(row, col, item);
        }
        ++row;
    }
}

QString OperationLogPage::exportTo(const QString &path) {
    if (!journal_ || !journal_->isReady())
        return QStringLiteral("Nothing is kept to export");
    return ExportWithProgress(this, journal_->exportSource(filter()), path);
}

void OperationLogPage::exportClicked() {
    if (!saveDialog_)
        saveDialog_ = NewSaveDialog(this, QStringLiteral("OPexportDialog"), QStringLiteral("CSV files (*.csv)"),
                                    QStringLiteral("csv"));
    saveDialog_->selectFile(QStringLiteral("operations-%1.csv")
                                .arg(filter().day.value_or(TimeSource::Now().date()).toString(Qt::ISODate)));
    if (saveDialog_->exec() != QDialog::Accepted || saveDialog_->selectedFiles().isEmpty())
        return;
    const QString error = exportTo(QFileInfo(saveDialog_->selectedFiles().constFirst()).absoluteFilePath());
    State->setText(error.isEmpty() ? QString() : error);
    State->setVisible(!error.isEmpty());
}
