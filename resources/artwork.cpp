// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include "platform/commands.h"
#include "toolbar_images.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

QPixmap toolbarImage(int command)
{
    const char* const* xpm = nullptr;
    switch (command) {
    case Cmd::FileNew: xpm = file_new_xpm; break;
    case Cmd::FileOpen: xpm = file_open_xpm; break;
    case Cmd::FileSave: xpm = file_save_xpm; break;
    case Cmd::NewQsl: xpm = new_qsl_xpm; break;
    case Cmd::FilePrint: xpm = file_print_xpm; break;
    case Cmd::PrintQueue: xpm = print_queue_xpm; break;
    case Cmd::DeleteQueue: xpm = delete_queue_xpm; break;
    case Cmd::NewRect: xpm = new_rect_xpm; break;
    case Cmd::NewCircle: xpm = new_circle_xpm; break;
    case Cmd::NewLine: xpm = new_line_xpm; break;
    case Cmd::NewText: xpm = new_text_xpm; break;
    case Cmd::NewBitmap: xpm = new_image_xpm; break;
    case Cmd::NewBarcode: xpm = new_barcode_xpm; break;
    case Cmd::DeleteObject: xpm = delete_object_xpm; break;
    case Cmd::DuplicateObject: xpm = duplicate_object_xpm; break;
    case Cmd::MediaQsl: xpm = media_qsl_xpm; break;
    case Cmd::MediaLabels: xpm = media_labels_xpm; break;
    case Cmd::MediaPaper: xpm = media_paper_xpm; break;
    case Cmd::ShowContactData: xpm = show_contact_data_xpm; break;
    case Cmd::ViewOtherSide: xpm = view_other_side_xpm; break;
    case Cmd::ViewGrid: xpm = view_grid_xpm; break;
    case Cmd::ViewSnap: xpm = view_snap_xpm; break;
    case Cmd::EditUndo: xpm = undo_xpm; break;
    case Cmd::EditRedo: xpm = redo_xpm; break;
    case Cmd::ZoomIn: xpm = zoom_in_xpm; break;
    case Cmd::ZoomOut: xpm = zoom_out_xpm; break;
    case Cmd::ZoomFit: xpm = zoom_fit_xpm; break;
    case Cmd::AlignLeft: xpm = align_left_xpm; break;
    case Cmd::AlignCenter: xpm = align_center_xpm; break;
    case Cmd::AlignRight: xpm = align_right_xpm; break;
    case Cmd::AlignTop: xpm = align_top_xpm; break;
    case Cmd::AlignMiddle: xpm = align_middle_xpm; break;
    case Cmd::AlignBottom: xpm = align_bottom_xpm; break;
    case Cmd::DistributeHorizontally: xpm = distribute_h_xpm; break;
    case Cmd::DistributeVertically: xpm = distribute_v_xpm; break;
    case Cmd::CenterHorizontally: xpm = center_h_xpm; break;
    case Cmd::CenterVertically: xpm = center_v_xpm; break;
    default: return {};
    }
    return QPixmap(xpm);
}

QImage programIconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 64.0, side / 64.0);

    // A card behind, tilted, and the QSL card in front with its blue band,
    // a red "QSL" and two lines where the contact goes.
    p.save();
    p.translate(36, 24);
    p.rotate(-12);
    p.setPen(QPen(QColor(0, 0, 120), 1.5));
    p.setBrush(QColor(198, 198, 240));
    p.drawRoundedRect(QRectF(-26, -16, 52, 32), 3, 3);
    p.restore();

    const QRectF card(3, 20, 56, 38);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 3, 3);
    QPainterPath band;
    band.addRoundedRect(card, 3, 3);
    p.save();
    p.setClipPath(band);
    p.fillRect(QRectF(card.left(), card.top(), card.width(), 9), QColor(0, 0, 200));
    p.restore();

    // The letters as outlines of our own, so no font is needed.
    p.setPen(QPen(QColor(210, 0, 0), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath q;
    q.addEllipse(QRectF(9, 33, 12, 15));
    q.moveTo(17, 44);
    q.lineTo(22, 50);
    QPainterPath s;
    s.moveTo(35, 35);
    s.cubicTo(32, 32, 25, 33, 26, 38);
    s.cubicTo(27, 42, 36, 41, 36, 45);
    s.cubicTo(36, 50, 28, 50, 25, 47);
    QPainterPath l;
    l.moveTo(41, 33);
    l.lineTo(41, 48);
    l.lineTo(51, 48);
    p.drawPath(q);
    p.drawPath(s);
    p.drawPath(l);

    p.setPen(QPen(QColor(0, 0, 120), 1.6));
    p.drawLine(QPointF(9, 53.5), QPointF(40, 53.5));
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programIconImage(side)));
    return icon;
}

} // namespace ui
