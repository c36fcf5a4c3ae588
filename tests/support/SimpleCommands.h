#pragma once

#include "app/Unit1.h"
#include "support/FieldEntry.h"
#include "support/SimFixture.h"
#include "support/Tap.h"
#include "widgets/Panel.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// The first column of the Hardware Setup page as the operator switches it, and the technician's simple
// commands in its Advanced Settings, all through taps and typing. The window must be shown and laid out.

// Makes `window` the active window, so that what is typed reaches it.
inline bool activate(QWidget *window) {
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window);
    EXPECT_TRUE(active) << Describe(window).toStdString() << " did not become active";
    return active;
}

// Opens "Advanced Settings" with "   Advanced", unless it shows already.
inline bool showAdvancedSettings(TForm1 &form) {
    return form.SUadvPanel->width() > 1 || tap(form.SUadvanc);
}

// Brings "Set Unit" back with "   Show main settings", unless it shows already.
inline bool showSetUnit(TForm1 &form) {
    return form.SUpanel->width() > 1 || tap(form.SUadvClose);
}

// Types the cell into "Cell" and taps "Read".
inline bool tapRead(TForm1 &form, const QString &cell) {
    return showAdvancedSettings(form) && typeOver(form.CellToRead, cell) && tap(form.SimpleRead);
}

// Types the cell and the value into the write row and taps "Write".
inline bool tapWrite(TForm1 &form, const QString &cell, const QString &value) {
    return showAdvancedSettings(form) && typeOver(form.CellToWrite, cell) && typeOver(form.ValueToWrite, value) &&
           tap(form.SimpleWrite);
}

// Taps "Beep".
inline bool tapBeep(TForm1 &form) {
    return showAdvancedSettings(form) && tap(form.SpeedButton24);
}

// The window shown and active with its Advanced Settings column open, where "Beep" and the simple commands
// are, over the simulated station.
class AdvancedSettingsShown : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        showAndLayOut();
        ASSERT_TRUE(activate(form.get()));
        ASSERT_TRUE(showAdvancedSettings(*form));
    }
};
