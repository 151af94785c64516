/*
 * Places the button and reports an emptied text. Enter goes through the same check as typing,
 * whereas setText reports nothing, as textEdited is for the user's changes.
 */
#include "catalogs/MyButtonEdit.h"

MyButtonEdit::MyButtonEdit(const QModelIndex& index, QWidget* parent) : QLineEdit(parent), m_index(index)
{
    m_button.setText("...");
    connect(&m_button, &QToolButton::clicked, this, &MyButtonEdit::pressButton);
    connect(this, &QLineEdit::textEdited, this, &MyButtonEdit::OnTextEdited);
    connect(this, &QLineEdit::returnPressed, this, &MyButtonEdit::OnReturnPressed);
}

void MyButtonEdit::placeButton()
{
    // QRect includes both corners: at 100 by 20 the button runs from (79, 1) to (97, 18).
    m_button.setGeometry(QRect(QPoint(width() - height() - 1, 1), QPoint(width() - 3, height() - 2)));
}

void MyButtonEdit::OnTextEdited(const QString& text)
{
    if (text.isEmpty())
        emit signClearText(m_index);
}
