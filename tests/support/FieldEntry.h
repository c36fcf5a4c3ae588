#pragma once

#include "support/Tap.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTime>
#include <QTimeEdit>

#include <gtest/gtest.h>

// Entries the operator makes beyond a tap, built on it: a field's text replaced, a time typed, an item
// chosen from a combo box's list, a file named in a file dialog.

// Replaces what `field` holds with `text`: taps it, selects all and types; an empty text deletes it all.
inline bool typeOver(QWidget *field, const QString &text) {
    if (!typeInto(field, text))
        return false;
    if (text.isEmpty())
        pressKey(Qt::Key_Backspace);
    return true;
}

// Types `time` into a time field as "HH:mm:ss". Its first section takes no digit while it is full or the
// whole text is selected: the cursor goes to the start and the hours are deleted, then the six digits
// fill the sections in turn.
inline bool typeTime(QTimeEdit *field, const QTime &time) {
    QWidget *focus = tapToType(field);
    if (!focus)
        return false;
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete})
        QTest::keyClick(focus, key);
    QTest::keyClicks(focus, time.toString(QStringLiteral("HHmmss")));
    return true;
}

// Opens the list of `combo` with a tap and taps the item at `index` in it.
inline bool chooseItem(QComboBox *combo, int index) {
    if (!tap(combo))
        return false;
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000)) {
        ADD_FAILURE() << "a tap on " << Describe(combo).toStdString() << " opened no list";
        return false;
    }
    const QModelIndex item = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    if (!item.isValid()) {
        ADD_FAILURE() << Describe(combo).toStdString() << " has no item " << index;
        return false;
    }
    if (!tapAt(list->viewport(), list->visualRect(item).center()))
        return false;
    if (!QTest::qWaitFor([list] { return !list->isVisible(); }, 2000)) {
        ADD_FAILURE() << "the list of " << Describe(combo).toStdString() << " stayed open";
        return false;
    }
    return true;
}

// Names `path` in a file dialog of Qt's own and taps `confirm` (Open, Save): types the path into the name
// field and, when the names that complete it show in a list over the dialog (as the folders they lie in
// have loaded), taps the file there first.
inline bool nameFile(QFileDialog *dialog, const QString &path, QDialogButtonBox::StandardButton confirm) {
    if (!typeOver(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), path))
        return false;
    if (auto *completions = qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget())) {
        const QModelIndexList file = completions->model()->match(
            completions->model()->index(0, 0), Qt::DisplayRole, QFileInfo(path).fileName(), 1, Qt::MatchExactly);
        if (file.size() != 1) {
            ADD_FAILURE() << "the completions do not offer " << path.toStdString();
            return false;
        }
        if (!tapAt(completions->viewport(), completions->visualRect(file.first()).center()))
            return false;
    }
    return tap(dialog->findChild<QDialogButtonBox *>()->button(confirm));
}
