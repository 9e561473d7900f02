#pragma once
// Dialog templates measure in dialog units: a quarter of the dialog font's
// average character width across, an eighth of its height down. Laying
// the dialogs out in those units keeps their proportions whatever font
// the desktop gives us.

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int baseX() const { return baseX_; }
    int baseY() const { return baseY_; }

    int x(int units) const;
    int y(int units) const;
    QRect rect(int x, int y, int cx, int cy) const;
    QSize size(int cx, int cy) const;

private:
    int baseX_;
    int baseY_;
};

// Builds a dialog the way a dialog template does: a fixed client size and
// controls at fixed places, in tab order of creation.
class DialogTemplate {
public:
    DialogTemplate(QDialog* dialog, int cx, int cy);

    const DialogUnits& units() const { return units_; }

    template <typename W>
    W* place(W* widget, int x, int y, int cx, int cy)
    {
        placeWidget(widget, x, y, cx, cy);
        return widget;
    }

    QLabel* label(const QString& text, int x, int y, int cx, int cy, Qt::Alignment align = Qt::AlignLeft);
    QLineEdit* edit(int x, int y, int cx, int cy);
    QPushButton* button(const QString& text, int x, int y, int cx, int cy, bool isDefault = false);
    QGroupBox* group(const QString& text, int x, int y, int cx, int cy);
    QCheckBox* check(const QString& text, int x, int y, int cx, int cy);
    QRadioButton* radio(const QString& text, int x, int y, int cx, int cy);

private:
    void placeWidget(QWidget* widget, int x, int y, int cx, int cy);

    QDialog* dialog_;
    DialogUnits units_;
};
