#pragma once
// The number prompt (template 241): a prompt text and one whole number.

#include "dialogs/placed_dialog.h"

#include <QString>
#include <climits>
#include <cstdint>

class QLabel;
class QLineEdit;

class CNumberDialog : public CPlacedDialog {
    Q_OBJECT
public:
    CNumberDialog(IniFile* settings, QWidget* parent = nullptr);

    QString prompt;
    int32_t value = 0;
    // Numbers outside this range are refused with a message naming it.
    int32_t minimum = INT32_MIN;
    int32_t maximum = INT32_MAX;

    QLineEdit* valueBox() const { return valueBox_; }
    QLabel* promptLabel() const { return promptLabel_; }

    void accept() override;

protected:
    void loadData() override;

private:
    QLabel* promptLabel_;
    QLineEdit* valueBox_;
};
