#pragma once

#include <QMap>
#include <QTemporaryDir>
#include <QVector>

// A temporary host workspace. While it lives, DMS_PATH and BaseModel point into it.
// File names are relative to DMS_PATH.
class Workspace {
public:
    enum Content {
        Empty,  // the folders, and settings that name "Net_base.xml" and "Load_base.xml"
        Sample, // a copy of the sample utility
    };
    using Attributes = QMap<QString, QString>;

    explicit Workspace(Content content = Empty);
    ~Workspace();

    // The host's working directory, ending in "/".
    QString root() const { return m_folder.path() + '/'; }
    QString path(const QString& name) const { return root() + "DMS/" + name; }

    void write(const QString& name, const QByteArray& content) const;
    // Empty for a missing file.
    QByteArray read(const QString& name) const;
    QString text(const QString& name) const { return QString::fromUtf8(read(name)); }
    bool exists(const QString& name) const;
    void remove(const QString& name) const;

    // Rewrites the settings: those of an empty workspace, overridden by `values`.
    void writeSettings(const Attributes& values = {}) const;
    // The attributes of every element called `element` in an XML file.
    QVector<Attributes> elements(const QString& name, const QString& element) const;
    // Every file under DMS_PATH with its content, to show that something changed nothing.
    QMap<QString, QByteArray> snapshot() const;

private:
    void copySample() const;

    QTemporaryDir m_folder;
};

// While it lives no byte can be written to any file, as on a full disk. Unlike permissions, it stops root too.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    quint64 m_formerLimit;
};
