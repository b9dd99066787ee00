#pragma once

#include <QString>

// Text from outside (a peer's reply, a library's message, a model's words) as it may be written
// into the log: every control character but the tab becomes \xNN, so that nothing in the log acts
// on the terminal or viewer that shows it (an escape sequence, a carriage return over a line). The
// rule is PrintableBytes', the one the log writer applies to everything it writes.
QString printableText(const QString &text);
