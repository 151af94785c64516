#pragma once

#include <QByteArray>
#include <QString>

// One of the import's text files in DMS_PATH, written when this object goes. The import does not depend on it.
class Diagnostics {
public:
    explicit Diagnostics(const char* fileName) : m_fileName(fileName) {}
    ~Diagnostics();
    Q_DISABLE_COPY_MOVE(Diagnostics)

    // Starts a new line. Texts are passed as UTF-8.
    void add(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);

private:
    const char* m_fileName;
    QByteArray m_content;
};
