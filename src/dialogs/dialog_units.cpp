#include "dialogs/dialog_units.h"

#include "platform/geometry.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

DialogUnits::DialogUnits(const QFont& font)
{
    // Windows averages the widths of the 52 letters, rounded.
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = std::max(1, (letters + 26) / 52);
    baseY_ = std::max(1, metrics.height());
}

int DialogUnits::x(int units) const
{
    return mulDiv(units, baseX_, 4);
}

int DialogUnits::y(int units) const
{
    return mulDiv(units, baseY_, 8);
}

QRect DialogUnits::rect(int x0, int y0, int cx, int cy) const
{
    const int l = x(x0);
    const int t = y(y0);
    return QRect(l, t, x(x0 + cx) - l, y(y0 + cy) - t);
}

QSize DialogUnits::size(int cx, int cy) const
{
    return QSize(x(cx), y(cy));
}

DialogTemplate::DialogTemplate(QDialog* dialog, int cx, int cy) : dialog_(dialog), units_(dialog->font())
{
    dialog_->setFixedSize(units_.size(cx, cy));
}

void DialogTemplate::placeWidget(QWidget* widget, int x, int y, int cx, int cy)
{
    widget->setParent(dialog_);
    widget->setGeometry(units_.rect(x, y, cx, cy));
}

QLabel* DialogTemplate::label(const QString& text, int x, int y, int cx, int cy, Qt::Alignment align)
{
    auto* l = place(new QLabel(text), x, y, cx, cy);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* DialogTemplate::edit(int x, int y, int cx, int cy)
{
    return place(new QLineEdit, x, y, cx, cy);
}

QPushButton* DialogTemplate::button(const QString& text, int x, int y, int cx, int cy, bool isDefault)
{
    auto* b = place(new QPushButton(text), x, y, cx, cy);
    b->setAutoDefault(false);
    b->setDefault(isDefault);
    return b;
}

QGroupBox* DialogTemplate::group(const QString& text, int x, int y, int cx, int cy)
{
    auto* g = place(new QGroupBox(text), x, y, cx, cy);
    g->setFocusPolicy(Qt::NoFocus);
    return g;
}

QCheckBox* DialogTemplate::check(const QString& text, int x, int y, int cx, int cy)
{
    return place(new QCheckBox(text), x, y, cx, cy);
}

QRadioButton* DialogTemplate::radio(const QString& text, int x, int y, int cx, int cy)
{
    return place(new QRadioButton(text), x, y, cx, cy);
}
