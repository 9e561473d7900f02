// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/barcode_dialog.h"

#include "card/gr_barcode.h"
#include "dialogs/color_controls.h"
#include "dialogs/dialog_units.h"
#include "dialogs/field_code_picker.h"
#include "platform/ansi_text.h"
#include "platform/painter_draw_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The preview's side, in pixels.
constexpr int kPreviewSide = 160;
} // namespace

CBarcodeDialog::CBarcodeDialog(CGrBarcode& barcode, const PropertyDialogContext& context, QWidget* parent)
    : PropertyDialog(barcode, context, parent), foreground(barcode.foreground), background(barcode.background),
      barcode_(barcode), shownFields_(context.shownFields)
{
    setWindowTitle(tr("Edit Barcode"));
    // Made in tab order; the layouts only place them.
    kind_ = new QComboBox(this);
    kind_->addItems({tr("QR Code"), tr("Data Matrix"), tr("Aztec"), tr("Code 128")});
    correction_ = new QComboBox(this);
    correction_->addItems({tr("L: 7% may be lost"), tr("M: 15% may be lost"), tr("Q: 25% may be lost"),
                           tr("H: 30% may be lost")});
    content_ = new QPlainTextEdit(this);
    content_->setTabChangesFocus(true);
    content_->setFixedHeight(content_->fontMetrics().lineSpacing() * 3 + 12);
    codes_ = new FieldCodePicker(content_, this);
    presets_ = new QToolButton(this);
    presets_->setText(tr("Presets"));
    presets_->setPopupMode(QToolButton::InstantPopup);
    auto* presetMenu = new QMenu(presets_);
    for (const BarcodePreset& preset : barcodePresets()) {
        QAction* action = presetMenu->addAction(QCoreApplication::translate("BarcodePreset", preset.name));
        const QString content = utf8::toQString(preset.content);
        connect(action, &QAction::triggered, this, [this, content] { content_->setPlainText(content); });
    }
    presets_->setMenu(presetMenu);
    quietZone_ = new QSpinBox(this);
    quietZone_->setRange(0, CGrBarcode::kMaxQuietZone);
    quietZone_->setSuffix(tr(" modules"));
    humanReadable_ = new QCheckBox(tr("Text under the code"), this);
    auto* darkPanel = new ColourPanel(ColourPanel::TabOrder::SwatchFirst, this);
    auto* lightPanel = new ColourPanel(ColourPanel::TabOrder::SwatchFirst, this);
    auto* placement = new PlacementPanel(2, 36, this);
    const OkCancel buttons = addOkCancel(tr("OK"), 45);
    UnitsPanel* units = addUnitsPanel(36);
    previewLabel_ = new QLabel(this);
    previewLabel_->setFixedSize(kPreviewSide, kPreviewSide);
    previewText_ = new QLabel(this);
    previewText_->setWordWrap(true);
    previewText_->setMaximumWidth(kPreviewSide * 2);
    previewText_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(label(tr("&Kind"), kind_), 0, 0);
    grid->addWidget(kind_, 0, 1);
    grid->addWidget(label(tr("&Error correction"), correction_), 1, 0);
    grid->addWidget(correction_, 1, 1);
    grid->addWidget(label(tr("&Content"), content_), 2, 0, Qt::AlignTop);
    auto* contentRow = new QHBoxLayout;
    contentRow->addWidget(content_, 1);
    auto* contentButtons = new QVBoxLayout;
    contentButtons->addWidget(codes_);
    contentButtons->addWidget(presets_);
    contentButtons->addStretch();
    contentRow->addLayout(contentButtons);
    grid->addLayout(contentRow, 2, 1);
    grid->addWidget(label(tr("&Quiet zone"), quietZone_), 3, 0);
    grid->addWidget(quietZone_, 3, 1, Qt::AlignLeft);
    grid->addWidget(humanReadable_, 4, 1);

    auto* dark = new QGroupBox(tr("Bars "), this);
    (new QVBoxLayout(dark))->addWidget(darkPanel);
    auto* light = new QGroupBox(tr("Background "), this);
    (new QVBoxLayout(light))->addWidget(lightPanel);
    auto* colours = new QHBoxLayout;
    colours->addWidget(dark);
    colours->addWidget(light);

    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(previewLabel_, 0, Qt::AlignHCenter);
    previewColumn->addWidget(previewText_);
    previewColumn->addStretch();
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addLayout(colours);
    top->addLayout(left, 1);
    top->addLayout(previewColumn);

    auto* lengths = new QVBoxLayout;
    lengths->addWidget(placement);
    lengths->addWidget(units, 0, Qt::AlignRight);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(lengths);
    bottom->addStretch();
    bottom->addLayout(buttonColumn({buttons.ok, buttons.cancel}));
    auto* layout = dialogLayout<QVBoxLayout>(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    addColorPair(*darkPanel, &foreground);
    addColorPair(*lightPanel, &background);
    placement_ = lengthFields(*placement);
    for (QComboBox* box : {kind_, correction_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { apply(); });
    connect(quietZone_, &QSpinBox::valueChanged, this, [this] { apply(); });
    applyOnClick(humanReadable_);
    connect(content_, &QPlainTextEdit::textChanged, this, [this] { apply(); });
    setSavedValues(barcode_, static_cast<Rect CGrBarcode::*>(&CGrBarcode::bounds), &CGrBarcode::kind, &CGrBarcode::correction, &CGrBarcode::content,
                   &CGrBarcode::foreground, &CGrBarcode::background, &CGrBarcode::quietZone,
                   &CGrBarcode::humanReadable);
}

void CBarcodeDialog::loadFields()
{
    kind_->setCurrentIndex(int(barcode_.kind));
    correction_->setCurrentIndex(int(barcode_.correction));
    const QString content = utf8::toQString(barcode_.content);
    // Only when it differs: setting the text puts the cursor at the start.
    if (content_->toPlainText() != content)
        content_->setPlainText(content);
    quietZone_->setValue(barcode_.quietZone);
    humanReadable_->setChecked(barcode_.humanReadable);
    foreground = barcode_.foreground;
    background = barcode_.background;
    placement_.show(barcode_.bounds, &Rect::bottom, &Rect::top);
    enableKindFields();
}

void CBarcodeDialog::saveFields()
{
    const auto kind = BarcodeKind(std::clamp(kind_->currentIndex(), 0, kBarcodeKinds - 1));
    // Another kind takes the quiet zone its standard asks for.
    if (kind != barcode_.kind && quietZone_->value() == standardQuietZone(barcode_.kind))
        quietZone_->setValue(standardQuietZone(kind));
    barcode_.kind = kind;
    barcode_.correction = QrCorrection(std::clamp(correction_->currentIndex(), 0, 3));
    barcode_.content = utf8::fromQString(content_->toPlainText());
    barcode_.quietZone = quietZone_->value();
    barcode_.humanReadable = humanReadable_->isChecked();
    barcode_.foreground = foreground;
    barcode_.background = background;
    placement_.read(barcode_.bounds, &Rect::bottom, &Rect::top);
    enableKindFields();
}

void CBarcodeDialog::enableKindFields()
{
    correction_->setEnabled(barcode_.kind == BarcodeKind::QrCode);
    humanReadable_->setEnabled(barcode_.kind == BarcodeKind::Code128);
}

void CBarcodeDialog::afterApply()
{
    drawPreview();
}

void CBarcodeDialog::drawPreview()
{
    const FieldContext fields = shownFields_ ? shownFields_() : FieldContext();
    const Rect bounds = barcode_.bounds.normalized();
    // The code's own proportions, as on the card, in the preview's square.
    const double scale = double(kPreviewSide) / std::max<int32_t>({bounds.width(), bounds.height(), 1});
    preview_ = QImage(kPreviewSide, kPreviewSide, QImage::Format_RGB32);
    preview_.fill(palette().window().color());
    {
        QPainter painter(&preview_);
        const int dpi = std::max(1, int(scale * 1000));
        PainterDrawContext dc(painter, dpi, dpi, false);
        dc.setMapMode(MapMode::HiEnglish);
        const Point origin{bounds.left, bounds.bottom};
        dc.setWindowOrigin(origin);
        CGrBarcode copy;
        copy.CopyFrom(barcode_);
        copy.bounds = bounds;
        copy.Draw(dc, Selection::None, fields);
    }
    previewLabel_->setPixmap(QPixmap::fromImage(preview_));
    const QString shown = utf8::toQString(barcode_.expandedContent(fields));
    const BarcodeFault fault = barcode_.faultFor(fields);
    switch (fault) {
    case BarcodeFault::None: previewText_->setText(shown); break;
    case BarcodeFault::Empty: previewText_->setText(tr("There is nothing to put in the code.")); break;
    case BarcodeFault::TooLong: previewText_->setText(tr("The content is too long for this kind of code.")); break;
    case BarcodeFault::BadCharacters:
        previewText_->setText(tr("This kind of code cannot hold some characters of the content; Code 128 holds "
                                 "only letters without accents, digits and the signs of ASCII."));
        break;
    }
    previewText_->setStyleSheet(fault == BarcodeFault::None ? QString() : QStringLiteral("color: #dc0000;"));
}
