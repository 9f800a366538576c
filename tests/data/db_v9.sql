-- Applied over db_v8.sql: a database written by a newer software.
UPDATE config SET value = '9' WHERE key = 'db_version';
