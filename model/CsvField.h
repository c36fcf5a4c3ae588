#pragma once

#include <QString>
#include <QStringList>

// Comma-separated values as spreadsheets read them: a field is quoted when it holds a separator, a quote
// or a line break, and a quote inside it is doubled.
QString CsvField(const QString &text);

// One record: the fields, each as CsvField makes it, joined by commas and ended by CR LF.
QString CsvLine(const QStringList &fields);
