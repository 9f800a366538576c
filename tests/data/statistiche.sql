-- One season of club "ASD Rossi" counted by hand, applied over an empty database of the current
-- schema. Season 2 holds rows on the same days that season 1 must never count.
INSERT INTO stagione (id, anno, id_categoria, nome_categoria, societa, livello) VALUES
  (1, 2025, 5, '', 'ASD Rossi', 2),
  (2, 2025, 5, '', 'Altra', 2);

-- Byte order of the surnames: Bianchi, Marroni, Verdi, de Santis. Marroni is withdrawn and has no row.
INSERT INTO giocatore (id_giocatore, id_stagione, nome, cognome, anno, ruolo, telefono, attivo) VALUES
  (1, 1, 'Marco', 'Verdi', 2010, 'Difensore', '', 1),
  (2, 1, 'Luca', 'Bianchi', 2010, 'Portiere', '', 1),
  (3, 1, 'Paolo', 'de Santis', 2010, 'Attaccante', '', 1),
  (4, 1, 'Ugo', 'Marroni', 2010, 'Centrale', '', 0),
  (5, 2, 'Anna', 'Neri', 2010, 'Centrale', '', 1);

-- Trainings. 3 has no attendance row; 5 is at 00:00 and 6 at 00:01 of the day after 2025-09-20.
-- Phases: 1 has seven of 10 minutes, 2 has 1, 1, 1, 14 and 15 give exact halves (14.5, 35.5) that
-- floating point sums land just below; the others none.
INSERT INTO allenamento (id_allenamento, id_stagione, quando, luogo, collaboratore,
    fase1durata, fase2durata, fase3durata, fase4durata, fase5durata, fase6durata, fase7durata) VALUES
  (1, 1, julianday('2025-09-02 18:00'), 'Campo A', 'Mario', 10, 10, 10, 10, 10, 10, 10),
  (2, 1, julianday('2025-09-04 18:00'), 'campo B', '', 1, 1, 1, 0, 0, 0, 0),
  (3, 1, julianday('2025-09-06 10:00'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (4, 1, julianday('2025-09-09 18:00'), 'Palestra', '', 0, 0, 0, 0, 0, 0, 0),
  (5, 1, julianday('2025-09-21 00:00'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (6, 1, julianday('2025-09-21 00:01'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (8, 1, julianday('2025-10-01 00:00'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (9, 1, julianday('2025-10-07 09:00'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (10, 1, julianday('2025-10-07 17:00'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (11, 1, julianday('2025-11-01 00:00'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (12, 1, julianday('2025-12-31 23:59'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (13, 1, julianday('2026-01-01 00:00'), 'Campo A', '', 0, 0, 0, 0, 0, 0, 0),
  (14, 1, julianday('2026-02-10 18:00'), 'Campo A', '', 0, 0, 10, 0, 0, 0, 0),
  (15, 1, julianday('2026-02-11 18:00'), 'Campo A', '', 29, 71, 0, 0, 0, 0, 0),
  (20, 2, julianday('2025-09-02 18:00'), 'Altrove', '', 10, 0, 0, 0, 0, 0, 0);

-- Up to 2025-09-20: Verdi present at 2 of 3, Bianchi at 1 of 2, de Santis at 3 of 4.
-- Borg ratings: 6, 7, 0 at training 1; 7, 7 and a missing one at 2; none at 4.
-- Absence codes as the editor stores them: 4294967293 is -3, 4294967295 is -1; -2 as a plain value.
INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, presente, casacca, voto_borg) VALUES
  (1, 1, 1, 0, 6), (1, 2, 1, 1, 7), (1, 3, 0, 4294967293, 0),
  (2, 1, 1, 0, 7), (2, 2, 0, 0, NULL), (2, 3, 1, 2, 7),
  (4, 1, 0, 0, NULL), (4, 3, 1, 0, NULL),
  (5, 3, 1, 0, NULL),
  (6, 1, 1, 0, NULL),
  (8, 1, 1, 0, NULL),
  (9, 1, 1, 0, NULL), (9, 2, 0, -2, NULL), (9, 3, 0, 4294967295, NULL),
  (10, 1, 0, 0, NULL), (10, 2, 0, 0, NULL), (10, 3, 1, 2, NULL),
  (11, 1, 0, 0, NULL),
  (12, 2, 1, 0, NULL),
  (13, 2, 0, 0, NULL),
  (14, 1, 1, 0, NULL), (15, 1, 1, 0, NULL),
  (20, 5, 1, 0, 9);

-- Matches: 1 club at home 2–1 (league), 2 club away 2–1 (friendly), 3 the club's name in other
-- letter case at home 2–1 (league), 4 no call-up row (league), 5 at 00:00 after 2025-09-20 away
-- 0–0 (league), 6 a minute later (tournament).
INSERT INTO partita (id_partita, id_stagione, quando, luogo, collaboratore, squadra_casa, squadra_ospite,
    ritrovo_luogo, ritrovo_quando, gol_casa, gol_ospite, tipo) VALUES
  (1, 1, julianday('2025-09-13 15:00'), '', '', 'ASD Rossi', 'Virtus', '', NULL, 2, 1, 1),
  (2, 1, julianday('2025-09-14 10:00'), '', '', 'Virtus', 'ASD Rossi', '', NULL, 2, 1, 0),
  (3, 1, julianday('2025-09-17 20:30'), '', '', 'asd rossi', 'Libertas', '', NULL, 2, 1, 1),
  (4, 1, julianday('2025-09-18 18:00'), '', '', 'ASD Rossi', 'Aurora', '', NULL, 5, 0, 1),
  (5, 1, julianday('2025-09-21 00:00'), '', '', 'Polisportiva', 'ASD Rossi', '', NULL, 0, 0, 1),
  (6, 1, julianday('2025-09-21 00:01'), '', '', 'ASD Rossi', 'Juve', '', NULL, 3, 0, 2),
  (20, 2, julianday('2025-09-13 15:00'), '', '', 'Altra', 'Virtus', '', NULL, 4, 0, 1);

INSERT INTO convocati (id_partita, id_giocatore, numero, pos0_21, minuti_giocati, gol, assist, gialli, rossi, voto) VALUES
  (1, 1, 5, 0, 90, 1, 1, 1, 0, 7), (1, 2, 1, 12, 20, 1, 0, 0, 0, 6), (1, 3, 0, -2, 0, 0, 0, 0, 0, 0),
  (2, 1, 5, -1, 0, 0, 0, 0, 0, 0), (2, 2, 0, -3, 0, 0, 0, 0, 0, 0), (2, 3, 9, 0, 60, 0, 0, 0, 1, 6.5),
  (3, 1, 5, 1, 90, 2, 0, 0, 0, 8), (3, 2, 1, 0, 90, 0, 1, 1, 0, 6), (3, 3, 0, -4, 0, 0, 0, 0, 0, 0),
  (5, 1, 5, 0, 90, 0, 0, 1, 0, 6), (5, 2, 0, -2, 0, 0, 0, 0, 0, 0), (5, 3, 9, -1, 0, 0, 0, 0, 0, 0),
  (6, 1, 5, 0, 90, 3, 0, 0, 0, 9), (6, 2, 0, -2, 0, 0, 0, 0, 0, 0), (6, 3, 0, -2, 0, 0, 0, 0, 0, 0),
  (20, 5, 3, 0, 90, 4, 0, 1, 1, 8);

-- Outside players are never counted: their cards and goals must not show anywhere.
INSERT INTO convocati_esterni (id_partita, numero, cognomenome, pos0_21, minuti_giocati, gol, assist, gialli, rossi, voto) VALUES
  (1, 7, 'Ospite Tizio', 0, 90, 2, 0, 2, 1, 7),
  (4, 7, 'Ospite Caio', 0, 90, 1, 0, 1, 0, 7);
