#pragma once
// A length box with spin arrows: the arrows (and the Up and Down keys)
// step the number shown by one in the unit shown, and the text is free,
// so the dialog reads it as it reads every other length box.

#include <QAbstractSpinBox>

class QLineEdit;

class ThicknessBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit ThicknessBox(QWidget* parent = nullptr);

    QLineEdit* edit() const { return lineEdit(); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    StepEnabled stepEnabled() const override;
};
