#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "model/ResultPunch.h"

#include <vector>

// The signed form that carries a reader result to the web host: key=value pairs in a fixed order,
// inserted raw (no percent-encoding: the host expects them so and the digest covers them so), in the
// Windows-1252 code page, ending with "&MD5=" and the digest of every byte before it.

// A competitor number that someone can be given: decimal digits, not all zeros.
bool IsCompetitorNumberGiven(const QString &number);

// The text in Windows-1252, one byte per character; a character the code page lacks becomes '?'.
QByteArray Windows1252Bytes(const QString &text);
// The text as it comes back from Windows-1252: what the code page lacks reads '?'.
QString Windows1252Text(const QString &text);
// Windows-1252 bytes as text. Qt's converters know the code page only where Qt has ICU; this works on
// every platform.
QString Windows1252Decode(QByteArrayView bytes);

// MD5 (RFC 1321) of the bytes as 32 lowercase hexadecimal digits.
QString MD5Hex(QByteArrayView bytes);

// "Login=<login>&Password=<password>&Number=<number>&<station>=<time>..." in Windows-1252.
QByteArray ResultBodyBytes(const QString &login, const QString &password, const QString &number,
                           const std::vector<ResultPunch> &punches);
// The body followed by "&MD5=" and the digest of exactly the body's bytes.
QByteArray SignedBody(const QByteArray &body);
