#pragma once

#include <QLocale>

// For the length of a scope the desktop speaks Russian: a comma is its decimal mark and a space its thousands
// separator. Widgets made in the scope take its locale.
class RussianDesktop {
public:
    RussianDesktop() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    ~RussianDesktop() { QLocale::setDefault(m_before); }
    Q_DISABLE_COPY_MOVE(RussianDesktop)

private:
    const QLocale m_before;
};
