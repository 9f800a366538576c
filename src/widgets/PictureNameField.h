#pragma once

#include <QLineEdit>

// The field in which the coach types a picture's name (the snapshot popup's custom part, the gallery
// popups' names). It refuses, typed or pasted, every character that would make the name reach
// another folder: "/" as the input restriction of the names says, and "\", which separates folders
// on some systems and which the picture writer refuses as well. A paste that holds one is refused whole.
class PictureNameField : public QLineEdit
{
    Q_OBJECT
public:
    explicit PictureNameField(QWidget *parent = nullptr);

    // The characters the field refuses.
    static QString refused();
};
