// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/card_size_dialog.h"

#include "card/template_file.h"
#include "dialogs/dialog_units.h"
#include "platform/commands.h"
#include "view/display_units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
// The papers a sheet of cards is offered on; one a template brings
// otherwise is added to them.
const PaperSize kPapers[] = {{QStringLiteral("A4"), 210.0, 297.0},
                             {QStringLiteral("Letter"), 215.9, 279.4},
                             {QStringLiteral("A5"), 148.0, 210.0},
                             {QStringLiteral("Legal"), 215.9, 355.6}};

QString paperText(const PaperSize& paper)
{
    return CCardSizeDialog::tr("%1 (%2 x %3 mm)")
        .arg(paper.name.isEmpty() ? CCardSizeDialog::tr("Custom") : paper.name)
        .arg(paper.widthMm, 0, 'f', 1)
        .arg(paper.heightMm, 0, 'f', 1);
}
} // namespace

CCardSizeDialog::CCardSizeDialog(IniFile* settings, Prompts& prompts, CommandSender sendCommand,
                                 const DisplayUnits& units, QWidget* parent)
    : CPlacedDialog(settings, parent), prompts_(prompts), sendCommand_(std::move(sendCommand)), units_(units),
      widthField_(editBox(60, nullptr), tr("Width"), units),
      heightField_(editBox(60, nullptr), tr("Height"), units)
{
    setWindowTitle(tr("Card Size"));
    // Made in tab order; the layout only places them.
    QLabel* widthLabel = textLabel(tr("Width"), this, Qt::AlignRight);
    widthField_.box()->setParent(this);
    QLabel* heightLabel = textLabel(tr("Height"), this, Qt::AlignRight);
    heightField_.box()->setParent(this);
    QLabel* unitsLabel = textLabel(tr("units"), this, Qt::AlignRight);
    unitsButton_ = pushButton(QString(), this, false, 40);
    QPushButton* ok = pushButton(tr("OK"), this, true, 50);
    QPushButton* cancel = pushButton(tr("Cancel"), this, false, 50);

    auto* sidesBox = new QGroupBox(tr("Two sides"), this);
    QLabel* otherLabel = textLabel(tr("Other side:"), sidesBox, Qt::AlignRight);
    otherSideBox_ = editBox(120, sidesBox);
    otherSideBox_->setPlaceholderText(tr("none: the card has one side"));
    otherLabel->setBuddy(otherSideBox_);
    chooseButton_ = pushButton(tr("Choose..."), sidesBox, false, 50);
    contactSideBox_ = new QCheckBox(tr("This is the contact side (the back)"), sidesBox);
    QLabel* flipLabel = textLabel(tr("Turned over:"), sidesBox, Qt::AlignRight);
    flipBox_ = new QComboBox(sidesBox);
    flipBox_->addItem(tr("along the long edge"), int(FlipEdge::Long));
    flipBox_->addItem(tr("along the short edge"), int(FlipEdge::Short));
    flipLabel->setBuddy(flipBox_);
    auto* sidesLayout = new QGridLayout(sidesBox);
    sidesLayout->addWidget(otherLabel, 0, 0);
    sidesLayout->addWidget(otherSideBox_, 0, 1);
    sidesLayout->addWidget(chooseButton_, 0, 2);
    sidesLayout->addWidget(contactSideBox_, 1, 1, 1, 2);
    sidesLayout->addWidget(flipLabel, 2, 0);
    sidesLayout->addWidget(flipBox_, 2, 1, 1, 2, Qt::AlignLeft);

    cardSheetBox_ = new QGroupBox(tr("Several cards a sheet of plain paper, with cut marks"), this);
    cardSheetBox_->setCheckable(true);
    QLabel* countLabel = textLabel(tr("Cards a sheet:"), cardSheetBox_, Qt::AlignRight);
    cardCountBox_ = new QSpinBox(cardSheetBox_);
    cardCountBox_->setRange(0, kMaxCardsPerSheet);
    cardCountBox_->setSpecialValueText(tr("as many as fit"));
    countLabel->setBuddy(cardCountBox_);
    QLabel* gapLabel = textLabel(tr("Gap between cards:"), cardSheetBox_, Qt::AlignRight);
    gapBox_ = new QDoubleSpinBox(cardSheetBox_);
    gapBox_->setRange(0, kMaxCardGapMm);
    gapBox_->setDecimals(1);
    gapBox_->setSuffix(tr(" mm"));
    gapLabel->setBuddy(gapBox_);
    QLabel* paperLabel = textLabel(tr("Paper:"), cardSheetBox_, Qt::AlignRight);
    paperBox_ = new QComboBox(cardSheetBox_);
    for (const PaperSize& paper : kPapers)
        paperBox_->addItem(paperText(paper));
    paperLabel->setBuddy(paperBox_);
    auto* sheetLayout = new QGridLayout(cardSheetBox_);
    sheetLayout->addWidget(countLabel, 0, 0);
    sheetLayout->addWidget(cardCountBox_, 0, 1, Qt::AlignLeft);
    sheetLayout->addWidget(gapLabel, 1, 0);
    sheetLayout->addWidget(gapBox_, 1, 1, Qt::AlignLeft);
    sheetLayout->addWidget(paperLabel, 2, 0);
    sheetLayout->addWidget(paperBox_, 2, 1, Qt::AlignLeft);

    auto* layout = dialogLayout<QGridLayout>(this);
    layout->addWidget(widthLabel, 0, 0);
    layout->addWidget(widthField_.box(), 0, 1);
    layout->addWidget(heightLabel, 1, 0);
    layout->addWidget(heightField_.box(), 1, 1);
    layout->addWidget(unitsLabel, 2, 0);
    layout->addWidget(unitsButton_, 2, 1, Qt::AlignLeft);
    layout->setColumnMinimumWidth(2, DialogUnits(font()).x(12));
    layout->addLayout(buttonColumn({ok, cancel}), 0, 3, 3, 1);
    layout->addWidget(sidesBox, 3, 0, 1, 4);
    layout->addWidget(cardSheetBox_, 4, 0, 1, 4);
    connect(chooseButton_, &QPushButton::clicked, this, &CCardSizeDialog::chooseOtherSide);
    connect(ok, &QPushButton::clicked, this, &CCardSizeDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CCardSizeDialog::reject);
    connect(unitsButton_, &QPushButton::clicked, this, &CCardSizeDialog::cycleUnits);
}

void CCardSizeDialog::loadData()
{
    widthField_.show(width);
    heightField_.show(height);
    unitsButton_->setText(QString::fromLatin1(units_.unitText));
    otherSideBox_->setText(QDir::toNativeSeparators(sides.otherSide));
    contactSideBox_->setChecked(sides.isBack);
    flipBox_->setCurrentIndex(sides.flip == FlipEdge::Short ? 1 : 0);
    const CardSheet sheet = sides.sheet.value_or(CardSheet{});
    cardSheetBox_->setChecked(sides.sheet.has_value());
    cardCountBox_->setValue(sheet.count);
    gapBox_->setValue(sheet.gapMm);
    while (paperBox_->count() > int(std::size(kPapers)))
        paperBox_->removeItem(paperBox_->count() - 1);
    int paperIndex = -1;
    for (int i = 0; i < int(std::size(kPapers)); ++i)
        if (kPapers[i] == sheet.paper)
            paperIndex = i;
    if (paperIndex < 0) {
        paperBox_->addItem(paperText(sheet.paper));
        paperIndex = paperBox_->count() - 1;
    }
    paperBox_->setCurrentIndex(paperIndex);
    paper_ = sheet.paper;
}

void CCardSizeDialog::chooseOtherSide()
{
    FileDialogRequest request;
    request.title = tr("The Card's Other Side");
    request.filters = {tr("Cardwise templates (*.qsl)"), tr("All files (*)")};
    request.initialPath = templatePath.isEmpty() ? QString() : QFileInfo(templatePath).absolutePath();
    request.fileMustExist = true;
    const std::optional<QString> chosen = prompts_.openFileName(request);
    if (!chosen || chosen->isEmpty())
        return;
    // Named from the template's folder once it has one; until then the
    // whole path, which the template names from where it is saved.
    const QString path = templatePath.isEmpty()
                             ? QFileInfo(*chosen).absoluteFilePath()
                             : QFileInfo(templatePath).absoluteDir().relativeFilePath(QFileInfo(*chosen).absoluteFilePath());
    otherSideBox_->setText(QDir::toNativeSeparators(path));
}

void CCardSizeDialog::accept()
{
    if (widthField_.refuse(prompts_) || heightField_.refuse(prompts_))
        return;
    // A box left as shown keeps its stored length exactly.
    const int32_t typedWidth = widthField_.valueOr(width);
    const int32_t typedHeight = heightField_.valueOr(height);
    if (typedWidth < kMinimumWidth) {
        refuseBox(prompts_, widthField_.box(), tr("The card width must be more than 0.2 in (200 units)."));
        return;
    }
    // Whatever the template writer would refuse at Save is refused here.
    if (typedHeight < kMinCardHeight) {
        refuseBox(prompts_, heightField_.box(), tr("The card height must be more than 0."));
        return;
    }
    const QString tooLarge = tr("The card must be no wider or higher than 100 in (100000 units).");
    if (typedWidth > kMaxCardLength || typedHeight > kMaxCardLength) {
        refuseBox(prompts_, typedWidth > kMaxCardLength ? widthField_.box() : heightField_.box(), tooLarge);
        return;
    }
    const QString other = QDir::fromNativeSeparators(otherSideBox_->text().trimmed());
    const auto same = [](const QString& a, const QString& b) {
        return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
    };
    if (!other.isEmpty() && !templatePath.isEmpty() && same(QFileInfo(templatePath).absoluteDir().filePath(other), templatePath)) {
        refuseBox(prompts_, otherSideBox_, tr("The other side must be another template than this one."));
        return;
    }
    width = typedWidth;
    height = typedHeight;
    sides.otherSide = other;
    sides.isBack = !other.isEmpty() && contactSideBox_->isChecked();
    sides.flip = flipBox_->currentIndex() == 1 ? FlipEdge::Short : FlipEdge::Long;
    if (cardSheetBox_->isChecked()) {
        const int index = paperBox_->currentIndex();
        sides.sheet = CardSheet{cardCountBox_->value(), gapBox_->value(),
                                index >= 0 && index < int(std::size(kPapers)) ? kPapers[index] : paper_};
    } else {
        sides.sheet.reset();
    }
    CPlacedDialog::accept();
}

void CCardSizeDialog::cycleUnits()
{
    if (sendCommand_)
        sendCommand_(Cmd::CycleUnits);
    // The fields still hold the start values: whatever was typed goes.
    loadData();
}
