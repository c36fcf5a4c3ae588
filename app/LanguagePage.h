#pragma once

#include "widgets/Overlay.h"

#include <vector>

class ButtonPanel;
class ElidedLine;
class KeptSettings;

// The choice of the language the window speaks, opened from the Advanced Settings column and lying over
// the Hardware Setup page: a big button for each language, named in itself, the one spoken marked. A tap
// speaks it at once and keeps it for the next runs.
class LanguagePage : public Overlay {
    Q_OBJECT
public:
    LanguagePage(KeptSettings &settings, QWidget *page);

    // Lays the page over the Hardware Setup page, the language spoken marked.
    void open();

    std::vector<ButtonPanel *> languageButtons; // in the order of Language::choices()
    ElidedLine *message = nullptr;              // that the choice is used in this run but not kept
    ButtonPanel *returnButton = nullptr;

private:
    void choose(int index);
    void showChosen();

    KeptSettings &settings_;
};
