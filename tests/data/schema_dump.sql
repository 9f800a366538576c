SELECT 'col', m.name, p.cid, p.name, upper(p.type), p."notnull", p.dflt_value, p.pk
  FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p
 WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'
 ORDER BY m.name, p.cid;
SELECT 'fk', m.name, f."from", f."table", f."to", f.on_delete
  FROM sqlite_master AS m JOIN pragma_foreign_key_list(m.name) AS f
 WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'
 ORDER BY m.name, f."from";
SELECT 'autoincrement', name FROM sqlite_master
 WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'
 ORDER BY name;
