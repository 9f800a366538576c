#pragma once

#include "tools/PopupBox.h"

#include <QImage>
#include <QPointer>

#include <functional>

class PictureNameField;
class QLineEdit;
class TouchCombo;

// Stores a picture the coach picked (from the picture library or a file) into one of the exercise
// categories, as a JPEG picture at its full size. Page 1 takes the name and the category; a taken
// name turns the box to page 2 (overwrite, change name, cancel). The box removes itself on cancel and
// when the save begins; after a save the callback lists the gallery again.
class Popup_salva_caricato : public PopupBox
{
    Q_OBJECT
public:
    static inline const QString MSG_SALVATA = QStringLiteral("Immagine salvata nel percorso: ");
    static inline const QString MSG_NON_SALVATA =
        QStringLiteral("Immagine non salvata: errore durante la scrittura del file");
    static inline const QString MSG_PUNTO = QStringLiteral("Il nome non può iniziare con un punto");

    enum class Pagina
    {
        Nome = 1,
        Omonimo = 2
    };

    Popup_salva_caricato(QWidget *stage, const QImage &picture, std::function<void()> callback,
                         const QString &name = QString());

    Pagina pagina() const { return m_pagina; }
    // The folder of the category chosen in the combo.
    QString folder() const;

    PictureNameField *filename_tf;
    TouchCombo *folder_cb;
    QPushButton *annulla_screenshot_btn;
    QPushButton *si_screenshot_btn;
    QLineEdit *omonimo_tf;
    QPushButton *annulla_screenshot_f2_btn;
    QPushButton *sovrascrivi_btn;
    QPushButton *cambia_nome_btn;

    void conferma();
    void sovrascrivi();
    void cambia_nome();
    void salva();

protected:
    void layoutParts() override;

private:
    void mostraPagina(Pagina pagina);

    QPointer<QWidget> m_stage;
    QImage m_picture;
    std::function<void()> m_callback;
    QString m_name;
    Pagina m_pagina = Pagina::Nome;
    QFrame *m_card1 = nullptr;
    QFrame *m_card2 = nullptr;
};
