#pragma once

#include "tools/PopupBox.h"

#include <QFileInfo>

#include <functional>

class PictureNameField;
class QLineEdit;

// Renames one board picture within its folder, for the exercise gallery. The coach types the whole
// new name; a taken name turns the box to its second page (overwrite, change name, cancel). The
// training attachments that name the picture follow it; when they cannot, the picture goes back to
// its old name. The box removes itself after cancel and after every attempt; the callback hears only
// of a rename that took place.
class Popup_rinomina_lavagna : public PopupBox
{
    Q_OBJECT
public:
    using Renamed = std::function<void(const QFileInfo &file)>;

    static inline const QString MSG_SPAZIO =
        QStringLiteral("Salvataggio non riuscito. Spazio insufficiente nel dispositivo");
    static inline const QString MSG_ERRORE = QStringLiteral("Errore imprevisto durante l'operazione");
    static inline const QString MSG_PUNTO = QStringLiteral("Il nome non può iniziare con un punto");
    static inline const QString MSG_SOLO_SPAZI = QStringLiteral("Il nome non può essere fatto di soli spazi");

    enum class Pagina
    {
        Nome = 1,
        Omonimo = 2
    };

    Popup_rinomina_lavagna(const QFileInfo &file, Renamed callback);

    Pagina pagina() const { return m_pagina; }

    PictureNameField *filename_tf;
    QPushButton *annulla_rinomina_btn;
    QPushButton *ok_rinomina_btn;
    QLineEdit *omonimo_tf;
    QPushButton *annulla_rinomina_f2_btn;
    QPushButton *sovrascrivi_btn;
    QPushButton *cambia_nome_btn;

    void conferma();
    void sovrascrivi();
    void cambia_nome();
    void rinomina();

protected:
    void layoutParts() override;

private:
    void mostraPagina(Pagina pagina);
    QWidget *host() const;

    QFileInfo m_file;
    Renamed m_callback;
    QString m_typed;
    Pagina m_pagina = Pagina::Nome;
    QFrame *m_card1 = nullptr;
    QFrame *m_card2 = nullptr;
};
