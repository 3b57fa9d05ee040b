/*
 * Paints the logo and window icon with QPainter from the shapes and colours in logo.h. LogoPicture
 * fills a fixed-size image with a sky gradient, a floor, the camera and two lines of words, and
 * WindowIcon draws the camera alone at five sizes. The camera's parts are fractions of the box it
 * is drawn in, so one routine serves every size, and a few details drop out below width
 * thresholds. PictureWidget makes the picture for a name and paints its region at a fixed spot in
 * the dialog.
 */
#include "frontends/qt/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <optional>

#include "ui/logo.h"

namespace ui {

namespace {

// The top byte is dropped, so every colour is fully opaque.
QColor Rgb(unsigned rgb) { return QColor::fromRgb(rgb & 0xFFFFFFu); }

QRectF Part(const QRectF& box, const LogoBox& part) {
    // Box (10, 20) 100×200 with part (0.1, 0.5, 0.2, 0.25) gives (20, 120) 20×50.
    return {box.left() + part.x * box.width(), box.top() + part.y * box.height(), part.width * box.width(),
            part.height * box.height()};
}

// The camera of logo.h, in a box of the given size.
void DrawCamera(QPainter& p, const QRectF& box) {
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath body;
    body.addRoundedRect(box, w * logo::kCornerRadius, w * logo::kCornerRadius);
    p.save();
    // Clipping keeps the blotches inside the rounded corners; restore() lifts the clip before the
    // outline is drawn.
    p.setClipPath(body);
    p.fillPath(body, Rgb(logo::kCamoMid));
    p.setPen(Qt::NoPen);
    for (const LogoEllipse& b : logo::kBlotches) {
        p.setBrush(Rgb(b.color));
        p.drawEllipse(QPointF(box.left() + b.x * w, box.top() + b.y * h), b.rx * w, b.ry * h);
    }
    p.restore();
    // At least 1 pixel, so the smallest icons keep an outline.
    p.setPen(QPen(Rgb(logo::kOutline), qMax(1.0, w * logo::kOutlineWidth)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    const QRectF flash = Part(box, logo::kFlash);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(logo::kFlashPanel));
    p.drawRoundedRect(flash, w * logo::kFlashCorner, w * logo::kFlashCorner);
    p.setBrush(Rgb(logo::kFlashDot));
    if (w < logo::kFlashDotsFrom) {
        // Below kFlashDotsFrom a single bar over the middle 80% by 40% stands in for the dots.
        p.drawRect(QRectF(flash.left() + flash.width() * 0.1, flash.top() + flash.height() * 0.3,
                          flash.width() * 0.8, flash.height() * 0.4));
    } else {
        // Each dot is centred at (c + 0.5) / columns across the panel, its radius a share of one
        // column's width.
        const qreal dot = flash.width() / logo::kFlashColumns * logo::kFlashDotRadius;
        for (int r = 0; r < logo::kFlashRows; ++r) {
            for (int c = 0; c < logo::kFlashColumns; ++c) {
                p.drawEllipse(QPointF(flash.left() + flash.width() * (c + 0.5) / logo::kFlashColumns,
                                      flash.top() + flash.height() * (r + 0.5) / logo::kFlashRows),
                              dot, dot);
            }
        }
    }

    const QPointF lens(box.center().x(), box.top() + h * logo::kLensY);
    const qreal radius = w * logo::kLensRadius;
    p.setBrush(Rgb(logo::kLensRim));
    p.drawEllipse(lens, radius, radius);
    // The gradient's centre sits up and left of the lens by 30% of the radius, so the glass is lit
    // from there.
    QRadialGradient glass(lens - QPointF(radius * 0.3, radius * 0.3), radius);
    glass.setColorAt(0, Rgb(logo::kGlassCentre));
    glass.setColorAt(1, Rgb(logo::kGlassEdge));
    p.setBrush(glass);
    p.drawEllipse(lens, radius * logo::kGlassRadius, radius * logo::kGlassRadius);
    // The glint is left out below kGlintFrom.
    if (w >= logo::kGlintFrom) {
        p.setBrush(Rgb(logo::kGlint));
        const qreal offset = radius * logo::kGlintOffset;
        p.drawEllipse(lens - QPointF(offset, offset), radius * logo::kGlintRadius, radius * logo::kGlintRadius);
    }

    const LogoEllipse& sensor = logo::kSensor;
    p.setBrush(Rgb(sensor.color));
    p.drawEllipse(QPointF(box.left() + sensor.x * w, box.top() + sensor.y * h), sensor.rx * w, sensor.ry * h);
}

void DrawWords(QPainter& p, const LogoWords& words) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(words.bold);
    // A pixel size keeps the words the same size in the image whatever the screen's resolution.
    font.setPixelSize(words.pixels);
    p.setFont(font);
    p.setPen(Rgb(words.color));
    p.drawText(QRectF(words.box.x, words.box.y, words.box.width, words.box.height), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(words.text.data(), static_cast<qsizetype>(words.text.size())));
}

}  // namespace

QImage LogoPicture(int language) {
    // No alpha channel: the sky gradient covers every pixel.
    QImage image(logo::kWidth, logo::kHeight, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, logo::kHeight);
    sky.setColorAt(0, Rgb(logo::kSkyTop));
    sky.setColorAt(1, Rgb(logo::kSkyBottom));
    p.fillRect(image.rect(), sky);
    const LogoBox& floor = logo::kFloor;
    // The floor is in image pixels, not fractions of a box.
    p.fillRect(QRectF(floor.x, floor.y, floor.width, floor.height), Rgb(logo::kCamoMid));
    const LogoBox& camera = logo::kCamera;
    DrawCamera(p, QRectF(camera.x, camera.y, camera.width, camera.height));
    DrawWords(p, LogoName());
    DrawWords(p, LogoLine(language));
    return image;
}

QIcon WindowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The camera is inset 10% at each side and 4% at the top; at 32 pixels the box is (3.2,
        // 1.28) 25.6×29.44.
        DrawCamera(p, QRectF(size * 0.1, size * 0.04, size * 0.8, size * 0.92));
        // Painting is ended before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    // Offset plus region: the region fits even when the widget sits at the dialog's corner.
    setFixedSize(logo::kOffsetX + logo::kRegionWidth, logo::kOffsetY + logo::kRegionHeight);
}

void PictureWidget::setPictureName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    const std::optional<int> language = LogoLanguage(name.toStdString());
    // A name LogoLanguage does not know gives a null image, which paintEvent leaves unpainted.
    picture_ = language ? LogoPicture(*language) : QImage();
    update();
}

QPoint PictureWidget::regionOrigin() const {
    // Aim at (kOffsetX, kOffsetY) in the dialog; the widget is large enough
    // to hold the region wherever the layout put it up to that point.
    const QPoint inDialog = mapTo(window(), QPoint(0, 0));
    // Say kOffsetX is 40: a widget at x 30 in the dialog draws at x 10 in itself, 40 in the
    // dialog; at x 50 the origin clamps to 0.
    return {qMax(0, logo::kOffsetX - inDialog.x()), qMax(0, logo::kOffsetY - inDialog.y())};
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    // Clipped to the image, so a smaller picture is never read past its edge.
    const QRect source(0, 0, qMin(logo::kRegionWidth, picture_.width()), qMin(logo::kRegionHeight, picture_.height()));
    p.drawImage(regionOrigin(), picture_, source);
}

}  // namespace ui
