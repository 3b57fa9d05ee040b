// The program's own pictures, drawn in code: the Main window's logo and the
// window icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

namespace ui {

// The logo: 360 x 52 pixels, 24 bits per pixel. A trail camera (camouflage
// green housing, lens, infrared flash) and the program name.
QImage LogoPicture();
// The window icon of every dialog.
QIcon WindowIcon();

// An image control: paints the picture of its name ("logo") unscaled, a
// region of kRegionWidth x kRegionHeight taken from the picture's top-left
// corner, at kOffsetX, kOffsetY from the dialog's top-left corner (or as
// close to it as the layout puts the widget). The logo's right 20 columns
// fall outside the region; below its 52 rows the dialog face shows.
class PictureWidget : public QWidget {
public:
    static constexpr int kOffsetX = 24;
    static constexpr int kOffsetY = 10;
    static constexpr int kRegionWidth = 340;
    static constexpr int kRegionHeight = 72;

    explicit PictureWidget(QWidget* parent = nullptr);
    void setPictureName(const QString& name);
    const QString& pictureName() const { return name_; }
    // Where the region starts inside the widget.
    QPoint regionOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QImage picture_;
};

}  // namespace ui
