#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QToolButton>

// A line edit with a "..." button at its right end. Its signals carry the index that it edits.
class MyButtonEdit : public QLineEdit {
    Q_OBJECT

public:
    MyButtonEdit(const QModelIndex& index, QWidget* parent);

    // Fits the button to the present size.
    void placeButton();

signals:
    void signPressButton(const QModelIndex& index);
    // The user has emptied the text, or pressed Enter on an empty one.
    void signClearText(const QModelIndex& index);

public slots:
    void pressButton() { emit signPressButton(m_index); }
    void OnTextEdited(const QString& text);
    void OnReturnPressed() { OnTextEdited(text()); }

private:
    QToolButton m_button{this};
    const QPersistentModelIndex m_index;
};
