#include "dialogs/bitmap_dialog.h"

#include "card/gr_picture.h"
#include "dialogs/color_controls.h"
#include "dialogs/dialog_units.h"
#include "platform/ansi_text.h"
#include "platform/prompts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

CBitmapDialog::CBitmapDialog(CGrPicture& picture, const PropertyDialogContext& context, QWidget* parent)
    : PropertyDialog(picture, context, parent), borderColor(picture.borderColor), picture_(picture)
{
    setWindowTitle(QStringLiteral("Edit Bitmap"));
    DialogTemplate t(this, 188, 149);
    t.group(QStringLiteral("Border"), 7, 4, 88, 84);
    borderOn_ = t.check(QStringLiteral("On"), 13, 15, 40, 10);
    t.label(QStringLiteral("Thickness"), 13, 31, 36, 8);
    QLineEdit* thickness = t.edit(50, 28, 39, 14);
    swatch_ = t.place(new CColorSwatch, 13, 50, 22, 12);
    spectrum_ = t.place(new CColorSpectrum, 39, 48, 50, 34);

    static constexpr const char* kLabels[] = {"Left", "Top", "Width", "Height"};
    QLineEdit* boxes[4];
    for (int i = 0; i < 4; ++i) {
        const int y = 8 + 18 * i;
        t.label(QString::fromLatin1(kLabels[i]), 100, y + 3, 36, 8, Qt::AlignRight);
        boxes[i] = t.edit(139, y, 42, 14);
    }

    t.label(QStringLiteral("Filename:"), 7, 94, 60, 8);
    file_ = t.edit(7, 104, 156, 14);
    browse_ = t.button(QStringLiteral("..."), 166, 104, 15, 14);

    t.label(QStringLiteral("units"), 7, 130, 24, 8, Qt::AlignRight);
    setUnitsButton(t.button(QString(), 33, 127, 36, 14));
    QPushButton* ok = t.button(QStringLiteral("OK"), 95, 127, 40, 14, true);
    QPushButton* cancel = t.button(QStringLiteral("Cancel"), 141, 127, 40, 14);
    connect(ok, &QPushButton::clicked, this, &PropertyDialog::okCommand);
    connect(cancel, &QPushButton::clicked, this, &PropertyDialog::cancelCommand);
    connect(browse_, &QPushButton::clicked, this, &CBitmapDialog::browse);

    thickness_ = lengthField(thickness, QStringLiteral("Thickness"));
    LengthField** fields[] = {&placement_.left, &placement_.top, &placement_.width, &placement_.height};
    for (int i = 0; i < 4; ++i)
        *fields[i] = lengthField(boxes[i], QString::fromLatin1(kLabels[i]));
    applyOnClick(borderOn_);
    addColorPair(swatch_, spectrum_, &borderColor);
}

void CBitmapDialog::loadFields()
{
    // A picture's top field is its upper edge.
    placement_.show(picture_.bounds, &Rect::top, &Rect::bottom);
    thickness_->show(picture_.borderWidth);
    const QString thickness = thickness_->box()->text();
    // Checked exactly when the thickness as shown is a positive number:
    // the texts compare character by character.
    borderOn_->setChecked(thickness.toLatin1() > QByteArrayLiteral("0.000"));
    borderColor = picture_.borderColor;
    file_->setText(ansi::toQString(picture_.fileName));
}

void CBitmapDialog::saveFields()
{
    placement_.read(picture_.bounds, &Rect::top, &Rect::bottom);
    picture_.borderWidth = borderOn_->isChecked() ? thickness_->valueOr(picture_.borderWidth, false) : 0;
    picture_.borderColor = borderColor;
    picture_.SetFileName(ansi::fromQString(file_->text()));
}

void CBitmapDialog::browse()
{
    if (!isAttached())
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filters = {QStringLiteral("Pictures (*.bmp *.jpg *.jpeg *.jpe)"), QStringLiteral("All Files (*)")};
    request.initialPath = ansi::toQString(picture_.fileName);
    request.fileMustExist = true;
    const std::optional<QString> chosen = Prompts::instance().openFileName(request);
    // The dialog may have closed while the file dialog was open.
    if (!chosen || chosen->isEmpty() || !isAttached())
        return;
    changeObject([&] { picture_.SetFileName(ansi::fromQString(*chosen)); });
    // Shows the new path in the file box with every other field.
    loadData();
}

void CBitmapDialog::takeSavedValues()
{
    savedValues = {picture_.bounds, picture_.borderWidth, picture_.borderColor};
}

void CBitmapDialog::restoreSavedValues()
{
    // The file is not put back: a picture whose file was changed keeps it.
    picture_.bounds = savedValues.bounds;
    picture_.borderWidth = savedValues.borderWidth;
    picture_.borderColor = savedValues.borderColor;
}
