#pragma once

#include <QAbstractButton>
#include <QImage>

// A photo frame of the home screen: the coach photo `inserisci_fotomister_mc` (a tap opens the
// photo popup) and the team photo `foto_squadra_home`. It shows its picture stretched to its own
// fixed size, whatever the picture's proportions. An empty coach frame invites the coach to add a
// photo; an empty team frame is clear.
class PhotoFrame : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Kind
    {
        Mister,
        Squadra
    };

    PhotoFrame(Kind kind, QWidget *parent);

    // Removes the picture shown, if any, and shows the given one; a null image leaves the frame empty.
    void carica_foto_anteprima(const QImage &picture);
    QImage picture() const { return m_picture; }
    bool isEmpty() const { return m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QImage m_picture;
};
