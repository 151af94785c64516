#pragma once

#include <QMessageBox>

#include <functional>

// While it lives, every message box is answered as soon as it appears, so that nothing waits for a user.
class MessageAnswerer : public QObject {
    Q_OBJECT

public:
    // Sees each box and says how a question is answered; any other box gets OK.
    using Policy = std::function<QMessageBox::StandardButton(const QMessageBox&)>;

    explicit MessageAnswerer(Policy policy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Policy m_policy;
};
