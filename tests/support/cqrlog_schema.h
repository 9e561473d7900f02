// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CQRLOG log database as the tests and the benchmark make it.

// CQRLOG's log database at version 20: cqrlog_main as its create script
// makes it with the columns its upgrades added (dok, operator), the
// version table and the settings table.
inline constexpr const char kCqrlogSchema[] = R"(
CREATE TABLE cqrlog_main (
  id_cqrlog_main INT AUTO_INCREMENT PRIMARY KEY,
  qsodate DATE NOT NULL,
  time_on VARCHAR(5) NOT NULL,
  time_off VARCHAR(5) DEFAULT '',
  callsign VARCHAR(20) NOT NULL,
  freq NUMERIC(10,4) NOT NULL,
  mode VARCHAR(12) NOT NULL,
  rst_s VARCHAR(20) DEFAULT '',
  rst_r VARCHAR(20) DEFAULT '',
  name VARCHAR(40) DEFAULT '',
  qth VARCHAR(60) DEFAULT '',
  qsl_s VARCHAR(4) DEFAULT '' NOT NULL,
  qsl_r VARCHAR(3) DEFAULT '' NOT NULL,
  qsl_via VARCHAR(30) DEFAULT '',
  iota VARCHAR(6) DEFAULT '',
  pwr VARCHAR(10) DEFAULT '',
  itu INT DEFAULT 0,
  waz INT DEFAULT 0,
  loc VARCHAR(10) DEFAULT '',
  my_loc VARCHAR(10) DEFAULT '',
  county VARCHAR(30) DEFAULT '',
  award VARCHAR(50) DEFAULT '',
  remarks VARCHAR(200) DEFAULT '',
  adif INTEGER DEFAULT 0,
  band VARCHAR(6) DEFAULT '',
  qso_dxcc INT DEFAULT 0,
  profile INT DEFAULT 0,
  idcall VARCHAR(20) DEFAULT '',
  state VARCHAR(4) DEFAULT '',
  lotw_qslsdate DATE,
  lotw_qslrdate DATE,
  lotw_qsls VARCHAR(3) DEFAULT '' NOT NULL,
  lotw_qslr VARCHAR(3) DEFAULT '' NOT NULL,
  cont VARCHAR(3) DEFAULT '',
  qsls_date VARCHAR(10),
  qslr_date VARCHAR(10),
  club_nr1 VARCHAR(100) DEFAULT '',
  eqsl_qsl_sent VARCHAR(1) DEFAULT '' NOT NULL,
  eqsl_qslsdate DATE DEFAULT NULL,
  eqsl_qsl_rcvd VARCHAR(1) DEFAULT '' NOT NULL,
  eqsl_qslrdate DATE DEFAULT NULL,
  rxfreq NUMERIC(10,4) NULL,
  satellite VARCHAR(30) DEFAULT '',
  prop_mode VARCHAR(30) DEFAULT '',
  contestname VARCHAR(40) NULL,
  stx VARCHAR(6) NULL,
  srx VARCHAR(6) NULL,
  stx_string VARCHAR(50) NULL,
  srx_string VARCHAR(50) NULL,
  dok VARCHAR(12) NULL,
  operator VARCHAR(20) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8 COLLATE=utf8_bin;
CREATE INDEX callsign_qsodate_band ON cqrlog_main (callsign, qsodate, band);
CREATE TABLE db_version (nr SMALLINT NOT NULL);
INSERT INTO db_version (nr) VALUES (20);
CREATE TABLE cqrlog_config (id_cqrlog__config INT AUTO_INCREMENT PRIMARY KEY, config_file LONGTEXT);
INSERT INTO cqrlog_config (config_file) VALUES ('[Program]\nVersion=2.6\n[Station]\nCall=ok1abc\nName=Jan\n');
)";
