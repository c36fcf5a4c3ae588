#pragma once

class QLineEdit;

// A tap into the field (a mouse click, or a touch, which reaches the field as one) selects its whole
// text, so the next digit replaces the number instead of landing where the finger did.
void selectAllOnTap(QLineEdit *field);
