// The station indicator and the outcome line take the free space below "Format Card": every control of
// the window keeps the place it has without them, at the design size and maximized.
#include "support/Tap.h"
#include "support/WindowFixture.h"

#include "widgets/NumPad.h"
#include "widgets/OutcomeLine.h"
#include "widgets/Panel.h"
#include "widgets/StationIndicator.h"
#include "widgets/StringGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

namespace {

using OutcomeArea = WindowFixture;

// The controls this window adds to the Hardware Setup page.
std::vector<QWidget *> additions(const TForm1 &form) {
    // The tests take the additions from this list, so a control added to the page later belongs
    // here too; otherwise controlPlaces counts it among the controls that must keep their place.
    return {form.OPstation, form.OPoutcome, form.OPlog};
}

// Every named control of the Hardware Setup page but the additions, by name, in window coordinates.
std::map<QString, QRect> controlPlaces(const TForm1 &form) {
    std::map<QString, QRect> places;
    for (const QWidget *w : form.HardwareSetupPage->findChildren<QWidget *>()) {
        const std::vector<QWidget *> added = additions(form);
        // isVisibleTo leaves out what is hidden within the form, even if the form itself isn't on
        // screen. Children of an addition are skipped along with it, since they go when it goes.
        if (w->objectName().isEmpty() || !w->isVisibleTo(&form) ||
            std::any_of(added.begin(), added.end(), [w](const QWidget *a) { return a == w || a->isAncestorOf(w); }))
            continue;
        // Window coordinates also reveal a control that moved only because its parent column did.
        places[w->objectName()] = QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
    }
    return places;
}

QRect placeOf(const TForm1 &form, const QWidget *w) {
    return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
}

// The columns as they are without the additions: each taken out of its column, and the free space they
// stood in left to an empty stretch again.
void takeOutTheAdditions(TForm1 &form) {
    // Each addition is expected inside a box layout nested in its column's own box layout; the
    // cast relies on the column having a QBoxLayout.
    for (QWidget *added : additions(form)) {
        auto *column = static_cast<QBoxLayout *>(added->parentWidget()->layout());
        // Counting down keeps the remaining indexes valid after takeAt removes an item.
        for (int i = column->count() - 1; i >= 0; --i) {
            QLayout *box = column->itemAt(i)->layout();
            if (box && box->indexOf(added) >= 0) {
                // The widget leaves the nested box before the box is deleted. takeAt hands over
                // ownership of the box, while the widget still belongs to its parent and is only
                // hidden.
                box->removeWidget(added);
                delete column->takeAt(i);
            }
        }
        added->hide();
        // A column gets a stretch only if it has no spacer yet, so two additions in one column
        // don't leave two stretches sharing the free space.
        bool hasStretch = false;
        for (int i = 0; i < column->count(); ++i)
            hasStretch = hasStretch || column->itemAt(i)->spacerItem();
        if (!hasStretch)
            column->addStretch(1);
        // Activating applies the new layout at once; otherwise the places read next could still be
        // the old ones.
        column->activate();
    }
    form.layout()->activate();
    form.HardwareSetupPage->layout()->activate();
}

void layOutAt(TForm1 &form, QSize size) {
    // Without a change of size no resize would start the timer, and the wait below for it to
    // become active would time out.
    if (form.size() == size)
        return;
    form.setFixedSize(size);
    // The form lays itself out through Timer1 after a resize. Waiting first for the start matters:
    // waiting only for the timer to be idle could pass before the resize was handled.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Timer1->isActive(); }, 1000));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.Timer1->isActive(); }, 2000));
}

class OutcomeAreaAtSize : public WindowFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(OutcomeAreaAtSize, MovesAndCoversNoControl) {
    showAndLayOut();
    layOutAt(*form, GetParam());
    // The check runs with a two-line failure in place, so the line is measured while it shows
    // text.
    form->OPoutcome->showFailed(QStringLiteral("Not written:\nno card on the station"));
    const std::map<QString, QRect> with = controlPlaces(*form);
    const QRect line = placeOf(*form, form->OPoutcome);
    EXPECT_GE(line.height(), 44);
    EXPECT_GE(form->OPoutcome->fontPixels(), 18) << "a usual failure reads from a distance";
    for (QWidget *added : additions(*form)) {
        const QRect place = placeOf(*form, added);
        EXPECT_TRUE(placeOf(*form, added->parentWidget()).contains(place)) << added->objectName().toStdString();
        for (const auto &[name, control] : with) {
            // The addition's own column and the page enclose it and so always intersect it; they
            // are left out of the overlap check.
            if (name != added->parentWidget()->objectName() && name != "HardwareSetupPage") {
                EXPECT_FALSE(control.intersects(place))
                    << name.toStdString() << " under " << added->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(form->OPlog->height(), 50);

    takeOutTheAdditions(*form);
    // Map equality compares names as well as rectangles, so a control that appears, vanishes,
    // moves or changes size by one pixel fails here.
    EXPECT_EQ(controlPlaces(*form), with);
}

INSTANTIATE_TEST_SUITE_P(DesignAndMaximized, OutcomeAreaAtSize,
                         ::testing::Values(QSize(994, 572), QSize(1024, 600), QSize(1920, 1080),
                                           QSize(1280, 720)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, hence "1280x720" with a plain x.
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// Named controls that show on the page: a column collapsed to 1 pixel shows none of its own.
std::vector<QWidget *> shownControls(const TForm1 &form) {
    std::vector<QWidget *> shown;
    for (QWidget *w : form.HardwareSetupPage->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(&form))
            continue;
        bool inCollapsedColumn = false;
        // Qt still counts the children of a 1-pixel column as visible, so they are dropped by
        // hand. The column itself stays in the list, because a widget isn't its own ancestor.
        for (const QWidget *column : {form.SUpanel, form.SUadvPanel})
            inCollapsedColumn = inCollapsedColumn || (column->width() == 1 && column->isAncestorOf(w));
        if (!inCollapsedColumn)
            shown.push_back(w);
    }
    return shown;
}

// Each control lies whole inside its parent and overlaps none of its named siblings; the keypad's keys,
// the Set Unit column's check box in the gap below "   Control" and the speed buttons included.
void expectEveryControlWholeAndApart(const TForm1 &form, std::initializer_list<const QWidget *> among) {
    const std::vector<QWidget *> shown = shownControls(form);
    // The listed controls must be among those shown; without this a control that had disappeared
    // would pass the checks below unnoticed.
    for (const QWidget *w : among)
        EXPECT_NE(std::find(shown.begin(), shown.end(), w), shown.end()) << w->objectName().toStdString();
    for (const QWidget *w : shown) {
        const std::string name = w->objectName().toStdString();
        EXPECT_FALSE(w->geometry().isEmpty()) << name;
        // geometry() is in the parent's coordinates, as is the parent's rect(). For the same
        // reason overlap is tested only between widgets with one parent.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name << " cut off";
        for (const QWidget *other : shown)
            if (other != w && other->parentWidget() == w->parentWidget()) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << name << " overlaps " << other->objectName().toStdString();
            }
    }
}

TEST_P(OutcomeAreaAtSize, EveryControlShowsWholeAndApart) {
    showAndLayOut();
    layOutAt(*form, GetParam());
    {
        SCOPED_TRACE("Set Unit shown");
        expectEveryControlWholeAndApart(*form, {form->SAcont, form->UNedit, form->UNinc, form->SUadvanc,
                                                form->Clock, form->CheckU, form->CUgrid, form->CopyCUgrid,
                                                form->NumToWrite, form->NumberWrite, form->WrNumHist,
                                                form->FormatCard, form->HWkeyb, form->HWreturn});
    }
    ASSERT_TRUE(tap(form->SUadvanc));
    // The tap changes which column is open; the layout is applied now so that the geometry checked
    // next is that of the opened settings.
    form->HardwareSetupPage->layout()->activate();
    SCOPED_TRACE("Advanced Settings shown");
    expectEveryControlWholeAndApart(*form, {form->SAactON, form->SUtest, form->Panel3, form->ValueToWrite,
                                            form->SimpleWrite, form->SpeedButton24, form->SUadvClose});
}

TEST_F(OutcomeArea, LineColoursTellSuccessFailureAndRunning) {
    EXPECT_EQ(form->OPoutcome->state(), OutcomeLine::State::Empty);
    // An invalid QColor stands for no background of its own, which is how the empty line differs
    // from the three states that follow.
    EXPECT_FALSE(form->OPoutcome->background().isValid());
    form->OPoutcome->showRunning(QStringLiteral("Writing card 101"));
    EXPECT_EQ(form->OPoutcome->background(), QColor(128, 128, 128));
    form->OPoutcome->showSucceeded(QStringLiteral("Card 101 written"));
    EXPECT_EQ(form->OPoutcome->background(), QColor(0, 128, 0));
    EXPECT_EQ(form->OPoutcome->text(), "Card 101 written");
    form->OPoutcome->showFailed(QStringLiteral("Not written: no card on the station"));
    EXPECT_EQ(form->OPoutcome->background(), QColor(192, 0, 0));
    EXPECT_EQ(form->OPoutcome->state(), OutcomeLine::State::Failed);
}

TEST_F(OutcomeArea, LongerTextsTakeASmallerFont) {
    showAndLayOut();
    form->OPoutcome->showSucceeded(QStringLiteral("Card 101 written"));
    const int shortText = form->OPoutcome->fontPixels();
    form->OPoutcome->showFailed(QStringLiteral(
        "Control 31 not set: the station could not be opened (Permission denied); install the udev rule"));
    // Both texts are measured on the same laid-out line, so only their length differs. The second
    // bound shows that shrinking stops at MinimumFontPixels.
    EXPECT_LT(form->OPoutcome->fontPixels(), shortText);
    EXPECT_GE(form->OPoutcome->fontPixels(), OutcomeLine::MinimumFontPixels);
}

} // namespace
