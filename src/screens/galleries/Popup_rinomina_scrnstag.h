#pragma once

#include "tools/PopupBox.h"

#include <QFileInfo>

#include <functional>

class PictureNameField;
class QLineEdit;

// Renames one picture of the season folder. The name's base (up to its first blank), by which the
// season gallery files the picture, stays; the coach changes only the custom part after it. A taken
// name turns the box to its second page (overwrite, change name, cancel). The box removes itself after
// cancel and after every attempt to rename; the callback hears only of a rename that took place.
class Popup_rinomina_scrnstag : public PopupBox
{
    Q_OBJECT
public:
    using Renamed = std::function<void(const QFileInfo &file)>;

    static inline const QString MSG_SPAZIO =
        QStringLiteral("Salvataggio non riuscito. Spazio insufficiente nel dispositivo");
    static inline const QString MSG_ERRORE = QStringLiteral("Errore imprevisto durante l'operazione");

    enum class Pagina
    {
        Nome = 1,
        Omonimo = 2
    };

    explicit Popup_rinomina_scrnstag(const QFileInfo &file, Renamed callback = {});

    Pagina pagina() const { return m_pagina; }
    QString new_filename() const { return m_newFilename; }

    QLineEdit *base_tf;
    PictureNameField *custom_tf;
    QPushButton *ok_rinomina_btn;
    QPushButton *annulla_rinomina_btn;
    QLineEdit *omonimo_tf;
    QPushButton *sovrascrivi_btn;
    QPushButton *cambia_nome_btn;
    QPushButton *annulla_rinomina_f2_btn;

    void check_filename();
    void sovrascrivi();
    void cambia_nome();
    void rinomina_action();

protected:
    void layoutParts() override;

private:
    void mostraPagina(Pagina pagina);
    void chiudi();

    QFileInfo m_fileImg;
    Renamed m_callback;
    QString m_newFilename;
    QString m_baseTemp;
    QString m_customTemp;
    Pagina m_pagina = Pagina::Nome;
    QFrame *m_card1 = nullptr;
    QFrame *m_card2 = nullptr;
};
