// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/object_list_dock.h"

#include "artwork.h"
#include "card/card_document.h"
#include "card/gr_base.h"
#include "card/gr_barcode.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "platform/ansi_text.h"
#include "platform/commands.h"
#include "platform/settings_table.h"
#include "view/card_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

namespace {

// The rows a drag carries, with the list they come from: rows of another
// window's list mean other objects.
const QString kRowsMime = QStringLiteral("application/x-cardwise-object-rows");

QString kindName(const CGrBase& object)
{
    if (isKind<CGrText>(object))
        return ObjectListDock::tr("Text");
    if (isKind<CGrPicture>(object))
        return ObjectListDock::tr("Picture");
    if (isKind<CGrBarcode>(object))
        return ObjectListDock::tr("Barcode");
    if (isKind<CGrRect>(object))
        return ObjectListDock::tr("Rectangle");
    if (isKind<CGrCircle>(object))
        return ObjectListDock::tr("Circle");
    if (isKind<CGrLine>(object))
        return ObjectListDock::tr("Line");
    return ObjectListDock::tr("Object");
}

int kindCommand(const CGrBase& object)
{
    if (isKind<CGrText>(object))
        return Cmd::NewText;
    if (isKind<CGrPicture>(object))
        return Cmd::NewBitmap;
    if (isKind<CGrBarcode>(object))
        return Cmd::NewBarcode;
    if (isKind<CGrRect>(object))
        return Cmd::NewRect;
    if (isKind<CGrCircle>(object))
        return Cmd::NewCircle;
    if (isKind<CGrLine>(object))
        return Cmd::NewLine;
    return 0;
}

// A text's first line with its codes as typed, a picture's file name, the
// kind for the rest (and for an empty text or a picture without a file).
QString shortLabel(const CGrBase& object)
{
    if (const auto* text = kindCast<CGrText>(&object)) {
        const QString first = utf8::toQString(text->text).section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
        if (!first.trimmed().isEmpty())
            return first;
    }
    if (const auto* barcode = kindCast<CGrBarcode>(&object); barcode && !barcode->content.empty())
        return utf8::toQString(barcode->content);
    if (const auto* picture = kindCast<CGrPicture>(&object)) {
        // Saved on Windows, the path has backslashes.
        const QString name = QFileInfo(utf8::toQString(picture->fileName).replace(QLatin1Char('\\'), QLatin1Char('/')))
                                 .fileName();
        if (!name.isEmpty())
            return name;
    }
    return kindName(object);
}

QString listToken(const void* list)
{
    return QStringLiteral("%1:%2").arg(QCoreApplication::applicationPid()).arg(quintptr(list));
}

} // namespace

ObjectListTree::ObjectListTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("objectList"));
    setColumnCount(3);
    setHeaderLabels({ObjectListDock::tr("Object"), ObjectListDock::tr("Print"), ObjectListDock::tr("Lock")});
    headerItem()->setToolTip(kLabelColumn, ObjectListDock::tr("The top layer first"));
    headerItem()->setToolTip(kPrintColumn, ObjectListDock::tr("Printed; off: shown on screen only"));
    headerItem()->setToolTip(kLockColumn, ObjectListDock::tr("Locked: the mouse and the arrow keys leave it alone on the card"));
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(kLabelColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(kPrintColumn, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(kLockColumn, QHeaderView::ResizeToContents);
    header()->setSectionsMovable(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Not InternalMove: the drop is ours (dropEvent), checked by its token.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    setFocusPolicy(Qt::StrongFocus);
}

QMimeData* ObjectListTree::rowsMimeData(const std::vector<int>& rows) const
{
    QStringList numbers;
    for (const int row : rows)
        numbers << QString::number(row);
    auto* mime = new QMimeData;
    mime->setData(kRowsMime, (listToken(this) + QLatin1Char(';') + numbers.join(QLatin1Char(','))).toUtf8());
    return mime;
}

QStringList ObjectListTree::mimeTypes() const
{
    return {kRowsMime};
}

QMimeData* ObjectListTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    std::vector<int> rows;
    for (QTreeWidgetItem* item : items)
        rows.push_back(indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    return rowsMimeData(rows);
}

bool ObjectListTree::ownsRows(const QMimeData* mime) const
{
    return mime && QString::fromUtf8(mime->data(kRowsMime)).section(QLatin1Char(';'), 0, 0) == listToken(this);
}

void ObjectListTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (!ownsRows(event->mimeData())) {
        event->ignore();
        return;
    }
    QTreeWidget::dragEnterEvent(event);
}

void ObjectListTree::dragMoveEvent(QDragMoveEvent* event)
{
    if (!ownsRows(event->mimeData())) {
        event->ignore();
        return;
    }
    QTreeWidget::dragMoveEvent(event);
}

void ObjectListTree::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (!ownsRows(event->mimeData())) {
        event->ignore();
        return;
    }
    const QString data = QString::fromUtf8(event->mimeData()->data(kRowsMime));
    std::vector<int> rows;
    for (const QString& number : data.section(QLatin1Char(';'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int row = number.toInt(&ok);
        if (ok && row >= 0 && row < topLevelItemCount())
            rows.push_back(row);
    }
    // Above or below the row under the pointer, by its half; past the last
    // row: to the end.
    const QPoint at = event->position().toPoint();
    int before = topLevelItemCount();
    if (QTreeWidgetItem* item = itemAt(at)) {
        const int row = indexOfTopLevelItem(item);
        before = at.y() < visualItemRect(item).center().y() ? row : row + 1;
    }
    // Not a move for the drag's source to finish: the list is built again
    // from the document.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (!rows.empty() && onMove)
        onMove(rows, before);
}

void ObjectListTree::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && event->key() == Qt::Key_Space) {
        if (onSpace)
            onSpace();
        event->accept();
        return;
    }
    if (mods == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (onActivate && currentItem())
            onActivate(indexOfTopLevelItem(currentItem()));
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

ObjectListDock::ObjectListDock(CardView& view, IniFile* settings, QWidget* parent)
    : QDockWidget(tr("Object List"), parent), view_(view), doc_(view.document()), shown_(settings, Settings::ObjectList)
{
    setObjectName(QStringLiteral("ObjectList"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    tree_ = new ObjectListTree(this);
    setWidget(tree_);
    setVisible(shown());

    tree_->onMove = [this](const std::vector<int>& rows, int before) { moveRows(rows, before); };
    tree_->onSpace = [this] {
        std::vector<size_t> indices = view_.selectedIndices();
        if (indices.empty() && tree_->currentItem())
            indices.push_back(objectOfRow(tree_->indexOfTopLevelItem(tree_->currentItem())));
        if (indices.empty())
            return;
        // All locked: unlock them; else lock them all.
        const bool allLocked = std::all_of(indices.begin(), indices.end(),
                                           [this](size_t i) { return view_.document().objects()[i]->locked; });
        view_.setLocked(indices, !allLocked);
    };
    tree_->onActivate = [this](int row) { view_.editObjectAt(objectOfRow(row)); };
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == ObjectListTree::kLabelColumn)
            view_.editObjectAt(objectOfRow(tree_->indexOfTopLevelItem(item)));
    });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &ObjectListDock::takeSelection);
    connect(tree_, &QTreeWidget::itemChanged, this, &ObjectListDock::itemChanged);

    // Every change of the template: new, open, delete, undo, paste, a
    // dialog's Apply, the end of a drag.
    connect(&doc_, &CCardwiseDoc::contentsChanged, this, &ObjectListDock::refresh);
    connect(&doc_, &CCardwiseDoc::layoutChanged, this, &ObjectListDock::refresh);
    connect(&view_, &CardView::selectionChanged, this, &ObjectListDock::showSelection);
    // The window takes the view down first: the document, which lives on,
    // must not reach the list through it any more.
    connect(&view_, &QObject::destroyed, this, [this] {
        doc_.disconnect(this);
        tree_->disconnect(this);
    });
    refresh();
}

size_t ObjectListDock::objectOfRow(int row) const
{
    const size_t count = view_.document().objects().size();
    return row < 0 || size_t(row) >= count ? count : count - 1 - size_t(row);
}

int ObjectListDock::rowOfObject(size_t index) const
{
    const size_t count = view_.document().objects().size();
    return index >= count ? -1 : int(count - 1 - index);
}

void ObjectListDock::setShown(bool shown)
{
    shown_ = shown ? 1 : 0;
    setVisible(shown);
}

void ObjectListDock::closeEvent(QCloseEvent* event)
{
    // The title bar's close button: the same as View → Object List.
    shown_ = 0;
    QDockWidget::closeEvent(event);
}

void ObjectListDock::refresh()
{
    const ObjectList& objects = view_.document().objects();
    updating_ = true;
    // Rows are kept and filled again, so the list keeps its scroll place.
    while (tree_->topLevelItemCount() > int(objects.size()))
        delete tree_->takeTopLevelItem(tree_->topLevelItemCount() - 1);
    while (tree_->topLevelItemCount() < int(objects.size())) {
        auto* item = new QTreeWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable);
        tree_->addTopLevelItem(item);
    }
    for (int row = 0; row < tree_->topLevelItemCount(); ++row) {
        const CGrBase& object = *objects[objectOfRow(row)];
        QTreeWidgetItem* item = tree_->topLevelItem(row);
        const QString kind = kindName(object);
        const QString label = shortLabel(object);
        item->setText(ObjectListTree::kLabelColumn, label);
        item->setData(ObjectListTree::kLabelColumn, ObjectListTree::kKindRole, kind);
        item->setToolTip(ObjectListTree::kLabelColumn, label == kind ? kind : tr("%1: %2").arg(kind, label));
        const int command = kindCommand(object);
        item->setIcon(ObjectListTree::kLabelColumn, command ? QIcon(ui::toolbarImage(command)) : QIcon());
        item->setCheckState(ObjectListTree::kPrintColumn, object.printEnabled ? Qt::Checked : Qt::Unchecked);
        item->setCheckState(ObjectListTree::kLockColumn, object.locked ? Qt::Checked : Qt::Unchecked);
    }
    updating_ = false;
    showSelection();
}

void ObjectListDock::showSelection()
{
    if (updating_)
        return;
    updating_ = true;
    const std::vector<size_t> selected = view_.selectedIndices();
    QItemSelection rows;
    for (const size_t i : selected) {
        const int row = rowOfObject(i);
        if (row < 0 || row >= tree_->topLevelItemCount())
            continue;
        const QModelIndex first = tree_->model()->index(row, 0);
        const QModelIndex last = tree_->model()->index(row, tree_->columnCount() - 1);
        rows.select(first, last);
    }
    tree_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    if (!selected.empty()) {
        // The arrow keys go on from the top selected row.
        const QModelIndex top = tree_->model()->index(rowOfObject(selected.back()), 0);
        tree_->selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
        tree_->scrollTo(top);
    }
    updating_ = false;
}

void ObjectListDock::takeSelection()
{
    if (updating_)
        return;
    updating_ = true;
    std::vector<size_t> indices;
    for (QTreeWidgetItem* item : tree_->selectedItems())
        indices.push_back(objectOfRow(tree_->indexOfTopLevelItem(item)));
    view_.selectObjects(indices);
    updating_ = false;
}

void ObjectListDock::itemChanged(QTreeWidgetItem* item, int column)
{
    if (updating_)
        return;
    const size_t index = objectOfRow(tree_->indexOfTopLevelItem(item));
    if (index >= view_.document().objects().size())
        return;
    const bool on = item->checkState(column) == Qt::Checked;
    if (column == ObjectListTree::kPrintColumn)
        view_.setPrintEnabled({index}, on);
    else if (column == ObjectListTree::kLockColumn)
        view_.setLocked({index}, on);
}

void ObjectListDock::moveRows(const std::vector<int>& rows, int before)
{
    const int count = tree_->topLevelItemCount();
    std::vector<int> moving = rows;
    std::sort(moving.begin(), moving.end());
    moving.erase(std::unique(moving.begin(), moving.end()), moving.end());
    // The rows' objects, top first, with the moved ones taken out and put
    // back in before `before`.
    std::vector<size_t> list;
    int insertAt = 0;
    for (int row = 0; row < count; ++row) {
        if (std::binary_search(moving.begin(), moving.end(), row))
            continue;
        if (row < before)
            ++insertAt;
        list.push_back(objectOfRow(row));
    }
    std::vector<size_t> moved;
    for (const int row : moving)
        moved.push_back(objectOfRow(row));
    list.insert(list.begin() + insertAt, moved.begin(), moved.end());
    // The document's order is the list's, bottom first.
    std::vector<size_t> order(list.rbegin(), list.rend());
    view_.reorderObjects(order);
}
