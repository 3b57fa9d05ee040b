// The program's own pictures, drawn in code: the Main window's logo and the
// window icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

namespace ui {

// The logo of ui/logo.h with its words in a language (0 Chinese, 1
// English): 360 x 52 pixels, 24 bits per pixel.
QImage LogoPicture(int language);
// The window icon of every dialog.
QIcon WindowIcon();

// An image control: paints the picture of its name (a logo's, see
// LogoImageName) unscaled, the region of ui::logo taken from the picture's
// top-left corner, at its offset from the dialog's top-left corner (or as
// close to it as the layout puts the widget).
class PictureWidget : public QWidget {
public:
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
