#include "frontends/qt/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui {

namespace {

const QColor kCamoDark(0x3b, 0x47, 0x1f);
const QColor kCamoMid(0x55, 0x6b, 0x2f);
const QColor kCamoLight(0x7a, 0x8c, 0x4a);
const QColor kCamoBrown(0x6b, 0x55, 0x35);

// A trail camera seen from the front, in a box of the given size.
void DrawCamera(QPainter& p, const QRectF& box) {
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath body;
    body.addRoundedRect(box, w * 0.16, w * 0.16);
    p.save();
    p.setClipPath(body);
    p.fillPath(body, kCamoMid);
    // Camouflage blotches.
    p.setPen(Qt::NoPen);
    const struct {
        qreal x, y, rx, ry;
        const QColor* color;
    } blotches[] = {
        {0.15, 0.20, 0.22, 0.14, &kCamoDark},  {0.80, 0.15, 0.20, 0.12, &kCamoLight},
        {0.85, 0.70, 0.22, 0.16, &kCamoBrown}, {0.12, 0.80, 0.20, 0.15, &kCamoLight},
        {0.50, 0.95, 0.25, 0.10, &kCamoDark},  {0.55, 0.05, 0.18, 0.08, &kCamoBrown},
    };
    for (const auto& b : blotches) {
        p.setBrush(*b.color);
        p.drawEllipse(QPointF(box.left() + b.x * w, box.top() + b.y * h), b.rx * w, b.ry * h);
    }
    p.restore();
    p.setPen(QPen(kCamoDark.darker(140), qMax(1.0, w / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // Infrared flash: a block of dark red dots in the upper part.
    const QRectF flash(box.left() + w * 0.22, box.top() + h * 0.08, w * 0.56, h * 0.26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawRoundedRect(flash, w * 0.04, w * 0.04);
    p.setBrush(QColor(0x9e, 0x1b, 0x1b));
    const int columns = 5;
    const int rows = 2;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QPointF centre(flash.left() + flash.width() * (c + 0.5) / columns,
                                 flash.top() + flash.height() * (r + 0.5) / rows);
            p.drawEllipse(centre, flash.width() / columns * 0.3, flash.width() / columns * 0.3);
        }
    }

    // Lens.
    const QPointF lens(box.center().x(), box.top() + h * 0.56);
    const qreal radius = w * 0.2;
    p.setBrush(QColor(0x1a, 0x1a, 0x1a));
    p.drawEllipse(lens, radius, radius);
    QRadialGradient glass(lens - QPointF(radius * 0.3, radius * 0.3), radius);
    glass.setColorAt(0, QColor(0x5a, 0x7d, 0x9a));
    glass.setColorAt(1, QColor(0x10, 0x18, 0x28));
    p.setBrush(glass);
    p.drawEllipse(lens, radius * 0.7, radius * 0.7);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(lens - QPointF(radius * 0.28, radius * 0.28), radius * 0.14, radius * 0.14);

    // Motion sensor window below the lens.
    p.setBrush(QColor(0xe8, 0xe4, 0xd0));
    p.drawEllipse(QPointF(box.center().x(), box.top() + h * 0.86), w * 0.12, h * 0.06);
}

}  // namespace

QImage LogoPicture() {
    QImage image(360, 52, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 52);
    sky.setColorAt(0, QColor(0xf4, 0xf7, 0xee));
    sky.setColorAt(1, QColor(0xdc, 0xe6, 0xcc));
    p.fillRect(image.rect(), sky);
    // A strip of forest floor along the bottom.
    p.fillRect(QRect(0, 46, 360, 6), kCamoMid);

    DrawCamera(p, QRectF(8, 3, 38, 40));

    QFont name(QStringLiteral("DejaVu Sans"));
    name.setStyleHint(QFont::SansSerif);
    name.setBold(true);
    name.setPixelSize(28);
    p.setFont(name);
    p.setPen(kCamoDark);
    p.drawText(QRect(58, 0, 160, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("trailcfg"));

    QFont tagline(QStringLiteral("DejaVu Sans"));
    tagline.setStyleHint(QFont::SansSerif);
    tagline.setPixelSize(11);
    p.setFont(tagline);
    p.setPen(kCamoBrown.darker(130));
    p.drawText(QRect(196, 0, 140, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("trail camera setup"));
    return image;
}

QIcon WindowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        DrawCamera(p, QRectF(size * 0.1, size * 0.04, size * 0.8, size * 0.92));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(kOffsetX + kRegionWidth, kOffsetY + kRegionHeight);
}

void PictureWidget::setPictureName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    picture_ = name == QStringLiteral("logo") ? LogoPicture() : QImage();
    update();
}

QPoint PictureWidget::regionOrigin() const {
    // Aim at (kOffsetX, kOffsetY) in the dialog; the widget is large enough
    // to hold the region wherever the layout put it up to that point.
    const QPoint inDialog = mapTo(window(), QPoint(0, 0));
    return {qMax(0, kOffsetX - inDialog.x()), qMax(0, kOffsetY - inDialog.y())};
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    const QRect source(0, 0, qMin(kRegionWidth, picture_.width()), qMin(kRegionHeight, picture_.height()));
    p.drawImage(regionOrigin(), picture_, source);
}

}  // namespace ui
