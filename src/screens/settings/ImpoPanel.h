#pragma once

#include <QFrame>

#include <functional>

class DocumentClass;
class QAbstractButton;

// A settings page: the white card that a position of `impostazioni` places under its heading.
// The screen creates it when the position is entered and removes it when the position is left,
// and runs its set-up step each time; the page wires its own controls there.
class ImpoPanel : public QFrame
{
    Q_OBJECT
public:
    // Where a page lies on the stage, below the heading bar.
    static constexpr QRect AREA{40, 112, 1200, 660};

    ImpoPanel(DocumentClass &window, QWidget *parent);

    virtual void setUp() = 0;

    DocumentClass &doc() const { return m_doc; }

protected:
    void paintEvent(QPaintEvent *event) override;

    // Connects the button's clicks to the handler under the error guard, once: wiring a button
    // again changes nothing.
    static void wire(QAbstractButton *button, const char *where, const std::function<void()> &handler);
    // A heading and a line of muted text at the top of a card, as every page opens.
    static void addHeading(QWidget *card, const QString &heading, const QString &text, int x, int y, int width);

private:
    DocumentClass &m_doc;
};
