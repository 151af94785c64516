#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

#include <vector>

// A drawing as the host's scheme editor saves it: the objects in "Name.xml", and their equipment keys in the
// companion file "Name.xsde_". Positions are in scene units. An object with an empty key is tied to no equipment.
class HostDrawing {
public:
    explicit HostDrawing(QString backgroundColor) : m_backgroundColor(std::move(backgroundColor)) {}

    HostDrawing& bus(const QString& key, const QString& name, double kv, QPointF leftEnd);
    HostDrawing& substation(const QString& key, const QString& name, double kv, QPointF position,
                            bool subscriber = false);
    HostDrawing& line(const QString& key, const QString& name, double kv, const QVector<QPointF>& route);
    HostDrawing& text(const QString& text, QPointF position, int pointSize, const QString& color);

    // `path` ends in ".xml"; its folder is made if need be.
    [[nodiscard]] bool save(const QString& path) const;

private:
    struct Element {
        const char* name;
        std::vector<std::pair<const char*, QString>> attributes;
    };
    struct Object {
        const char* itemClass;
        QString key;
        Element own;
        std::vector<Element> properties;
    };

    QByteArray drawingFile() const;
    QByteArray companionFile() const;

    QString m_backgroundColor;
    std::vector<Object> m_objects; // an object's id is its index
};
