// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/qt_prompts.h"

#include "dialogs/card_size_dialog.h"
#include "dialogs/font_color_dialog.h"
#include "dialogs/labels_dialog.h"
#include "dialogs/number_dialog.h"
#include "dialogs/qsl_data_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr const char* kCaption = "Cardwise";

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::Warning;
}

} // namespace

QtPrompts::QtPrompts(IniFile* settings, CommandSender sendCommand, const DisplayUnits& units)
    : settings_(settings), units_(units), sendCommand_(std::move(sendCommand))
{
}

void QtPrompts::message(const QString& text, MessageIcon icon)
{
    QMessageBox box(boxIcon(icon), QString::fromLatin1(kCaption), text, QMessageBox::Ok, parent_);
    box.exec();
}

Answer QtPrompts::askYesNoCancel(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kCaption), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

int QtPrompts::askChoice(const QString& text, const QStringList& buttons)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kCaption), text, QMessageBox::NoButton, parent_);
    std::vector<QAbstractButton*> shown;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QMessageBox::ButtonRole role = i == 0                      ? QMessageBox::AcceptRole
                                             : i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                                       : QMessageBox::ActionRole;
        shown.push_back(box.addButton(buttons[i], role));
    }
    if (!shown.empty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(shown.front()));
        box.setEscapeButton(shown.back());
    }
    box.exec();
    const auto pressed = std::find(shown.begin(), shown.end(), box.clickedButton());
    return pressed == shown.end() ? std::max(0, int(shown.size()) - 1) : int(pressed - shown.begin());
}

bool QtPrompts::askYesNo(const QString& text, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kCaption), text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtPrompts::startPath(const QString& initialPath) const
{
    // Never the current folder: that is the program's (/usr/bin, once
    // installed), where no user keeps templates or pictures.
    if (initialPath.isEmpty())
        return lastFolder_;
    if (QFileInfo(initialPath).isRelative())
        return QDir(lastFolder_).filePath(initialPath);
    return initialPath;
}

std::optional<QString> QtPrompts::chosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

std::optional<QString> QtPrompts::fileName(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parent_, request.title, startPath(request.initialPath));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.filters.isEmpty())
        dialog.setNameFilters(request.filters);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    return chosenFile(dialog);
}

std::optional<QString> QtPrompts::openFileName(const FileDialogRequest& request)
{
    return fileName(request, false);
}

std::optional<QString> QtPrompts::openFileNameWithOptions(const FileDialogRequest& request, FileOptions& options)
{
    // Qt's own file dialog, since a native one cannot take the choices.
    QFileDialog dialog(parent_, request.title, startPath(request.initialPath));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.filters.isEmpty())
        dialog.setNameFilters(request.filters);
    auto* extra = new QWidget(&dialog);
    auto* form = new QFormLayout(extra);
    form->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QButtonGroup(extra);
    for (qsizetype i = 0; i < options.choices.size(); ++i) {
        auto* button = new QRadioButton(options.choices[i], extra);
        button->setChecked(i == options.choice);
        buttons->addButton(button, int(i));
        form->addRow(button);
    }
    auto* line = new QLineEdit(options.text, extra);
    form->addRow(options.textLabel, line);
    QList<QCheckBox*> checks;
    for (const FileOptions::Check& check : options.checks) {
        auto* box = new QCheckBox(check.text, extra);
        box->setChecked(check.on);
        form->addRow(box);
        checks << box;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(extra, grid->rowCount(), 0, 1, grid->columnCount());
    else
        dialog.layout()->addWidget(extra);
    const std::optional<QString> chosen = chosenFile(dialog);
    if (!chosen)
        return std::nullopt;
    if (buttons->checkedId() >= 0)
        options.choice = buttons->checkedId();
    options.text = line->text();
    for (qsizetype i = 0; i < checks.size(); ++i)
        options.checks[i].on = checks[i]->isChecked();
    return chosen;
}

std::optional<QString> QtPrompts::saveFileName(const FileDialogRequest& request)
{
    return fileName(request, true);
}

std::optional<ColorRef> QtPrompts::chooseColor(ColorRef initial)
{
    // One set of custom colours for the whole run, all white at the start,
    // whatever Qt remembered from earlier runs.
    static const bool customColorsReset = [] {
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, Qt::white);
        return true;
    }();
    (void)customColorsReset;

    QColorDialog dialog(toQColor(initial), parent_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

std::optional<FontChoice> QtPrompts::chooseFont(const FontChoice& initial)
{
    FontColorDialog dialog(initial, inner(), parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<int> QtPrompts::askNumber(const QString& prompt, int value, int minimum, int maximum)
{
    CNumberDialog dialog(settings_, inner(), parent_);
    dialog.prompt = prompt;
    dialog.value = value;
    dialog.minimum = minimum;
    dialog.maximum = maximum;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.value;
}

std::optional<QString> QtPrompts::askPassword(const QString& question)
{
    bool ok = false;
    const QString password = QInputDialog::getText(parent_, QStringLiteral("Cardwise"), question,
                                                   QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}

std::optional<Size> QtPrompts::editCardSize(Size size)
{
    CCardSizeDialog dialog(settings_, inner(), sendCommand_, units_, parent_);
    dialog.width = size.cx;
    dialog.height = size.cy;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Size{dialog.width, dialog.height};
}

bool QtPrompts::editCardSetup(CardSetup& setup)
{
    CCardSizeDialog dialog(settings_, inner(), sendCommand_, units_, parent_);
    dialog.width = setup.size.cx;
    dialog.height = setup.size.cy;
    dialog.sides = setup.sides;
    dialog.templatePath = setup.templatePath;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup.size = {dialog.width, dialog.height};
    setup.sides = dialog.sides;
    return true;
}

std::optional<LabelSheet> QtPrompts::editLabelSheet(const LabelSheet& sheet)
{
    CLabelsDialog dialog(settings_, inner(), sendCommand_, units_, parent_);
    dialog.setLabelSheet(sheet);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.labelSheet();
}

bool QtPrompts::editQslData(QslDataFields& fields)
{
    CQslDataDialog dialog(parent_);
    dialog.setFields(fields);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fields = dialog.fields();
    return true;
}

namespace {

void addPopupItems(QMenu& menu, const std::vector<PopupMenuItem>& items)
{
    for (const PopupMenuItem& item : items) {
        if (item.isSeparator()) {
            menu.addSeparator();
            continue;
        }
        if (!item.submenu.empty()) {
            QMenu* sub = menu.addMenu(item.text);
            sub->setEnabled(item.enabled);
            addPopupItems(*sub, item.submenu);
            continue;
        }
        QAction* action = menu.addAction(item.text);
        action->setData(item.command);
        action->setEnabled(item.enabled);
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

} // namespace

int QtPrompts::popupMenu(const std::vector<PopupMenuItem>& items)
{
    QMenu menu(parent_);
    addPopupItems(menu, items);
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}
