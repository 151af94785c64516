#pragma once

#include "common/ClampedFigures.h"
#include "diagram/DiagramElement.h"
#include "editor/DragLayer.h"
#include "editor/NetworkEdits.h"

#include <QFont>
#include <QGraphicsScene>
#include <QMultiHash>
#include <QPointer>

class BusItem;
class DiagramTextItem;
class LoadGraph;
class TransformerItem;
class VLKL_Item;

// A record of the scene's directory: one bus, line or transformer.
struct SORTED_OBJECT_INF {
    ElementKind kind;
    QGraphicsItem* item;
};

// A bus or a line of the file that the scene does not show: a bus of the distribution network, a line of fewer than
// two points. The user cannot have deleted it, so the diagram saved keeps it as it was read.
struct UnshownBus : DiagramElement {
    QRectF box;
    double kv = 0;
    int type = 0;
};
struct UnshownLine : DiagramElement {
    QVector<QPointF> route;
    double kv = 0;
    int vert = 0;
};
struct UnshownElements {
    QVector<UnshownBus> buses;
    QVector<UnshownLine> lines;
};

// The editor's scene: a diagram file as items that can be moved, added and deleted, and the changes to the network
// that were made on it since the last save.
class DiagramScene : public QGraphicsScene {
    Q_OBJECT

public:
    enum Mode { InsertText = 0, MoveItem = 1 };

    explicit DiagramScene(QObject* parent = nullptr);
    ~DiagramScene() override;

    // BuildItems.cpp

    // Shows a saved diagram, or imports a drawing (`mode` is a GraphMode). False, and nothing is shown, when the
    // imported diagram could not be written.
    bool CalcModel(int mode, const QString& file);
    void Refresh(const QString& file);
    static QColor getColorFromRgbString(const QString& text, bool* error = nullptr);
    // The file shown is there but was not read to its end.
    bool isFileDamaged() const { return m_fileDamaged; }
    // The files read by the last CalcModel or ChangeGraph that held places or sizes no sheet can hold, and those.
    using ClampedFile = std::pair<QString, ClampedFigures>;
    const QVector<ClampedFile>& clampedFiles() const { return m_clampedFiles; }
    const UnshownElements& unshown() const { return m_unshown; }

    // ChangeGraph.cpp

    // Gives every element the place that another diagram file has for it.
    void ChangeGraph(const QString& file);

    // EditNetwork.cpp

    // Each grows the network from m_pCurNode.
    void AddLine();
    void AddTP();
    // Takes the line m_curBranchKey and its label off the diagram; the model keeps it.
    void DelBranch();
    // New parameters for m_curBranchKey: km, ohm, S, A and kVA.
    void EditParamLine(const QString& typeKey, double L, double R, double X, double B, double Imax,
                       const QString& typeName);
    void EditParamTR2(const QString& typeKey, double G, double B, double S, double R, double X);
    void EditParamTR3(const QString& typeKey, double G, double B, double S1, double R1, double X1, double S2, double R2,
                      double X2, double S3, double R3, double X3);
    // Writes the changes into that model and the base load table. Returns what the user must be told.
    [[nodiscard]] QStringList SaveParams(const QString& model) { return m_edits.save(model); }

    // DiagramScene.cpp

    // The items of one class, topmost first.
    template <class Item>
    QVector<Item*> itemsOf() const
    {
        return itemsOf<Item>(items());
    }
    template <class Item>
    static QVector<Item*> itemsOf(const QList<QGraphicsItem*>& among)
    {
        QVector<Item*> found;
        for (QGraphicsItem* item : among) {
            if (auto* wanted = qgraphicsitem_cast<Item*>(item))
                found.append(wanted);
        }
        return found;
    }

    // The items of that key and kind.
    QVector<QGraphicsItem*> elements(const QString& key, ElementKind kind) const;
    // Whether `item` is still on the diagram as that element. It may point to an item that is gone.
    bool holds(const QString& key, ElementKind kind, QGraphicsItem* item) const;
    void addElement(BusItem* bus);
    void addElement(VLKL_Item* line);
    void addElement(TransformerItem* transformer, ElementKind kind);
    void addText(DiagramTextItem* text);
    void destroyItem(QGraphicsItem* item);

    bool isItemChange(int type) const;
    // Each is for new texts, and for the first selected item if that is a text.
    void setFont(const QFont& font);
    void setTextColor(const QColor& color);
    void moveSelectedItemsByKey(int dx, int dy);
    void AddBranchPoints();
    void DelBranchPoints();

    // What the last menu was opened for.
    QString m_curNodeKey;
    QString m_curBranchKey;
    QPointer<BusItem> m_pCurNode;
    QPointer<VLKL_Item> m_pCurLine;

    QColor m_backColor;

public slots:
    void setMode(DiagramScene::Mode mode) { m_mode = mode; }
    void editorLostFocus(DiagramTextItem* item);

signals:
    void textInserted(QGraphicsTextItem* item);
    void itemSelected(QGraphicsItem* item);
    // The items' menu requests. Connect them queued: a menu must not open inside the scene's mouse event.
    void NodeMenu(QPointF screenPosition, QString key, QGraphicsItem* item);
    void BranchMenu(QPointF screenPosition, double unom, QString key, QGraphicsItem* item);
    void TransMenu(QPointF screenPosition, double unom, QString key, QGraphicsItem* item);

protected:
    void drawForeground(QPainter* painter, const QRectF&) override { m_dragLayer.paint(*painter); }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddXMLGraph(const LoadGraph& model);
    void noteClamped(const QString& file, const ClampedFigures& clamped);
    // Moves the ends of the bus's lines by a step of the bus; the drag also paints them in its layer.
    void moveLineEnds(const BusItem& bus, double dx, double dy);
    void dragLinesAlong(BusItem& bus, double dx, double dy);
    DiagramTextItem* firstSelectedText() const;
    void insertText(QPointF position);
    bool canGrowFromCurrentNode() const;

    QString m_fileName;
    bool m_fileDamaged = false;
    QVector<ClampedFile> m_clampedFiles;
    UnshownElements m_unshown;
    QMultiHash<QString, SORTED_OBJECT_INF> m_objects; // by key
    NetworkEdits m_edits;
    DragLayer m_dragLayer{*this};
    Mode m_mode = MoveItem;
    QFont m_font;
    QColor m_textColor = Qt::black;
};
