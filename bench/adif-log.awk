# An ADIF log for the import benchmarks, as FT8 loggers write it:
#   awk -v records=N -v stations=S -f bench/adif-log.awk >log.adi
# N records of about 300 bytes, with S stations worked in turn; every
# record is a contact the import keeps.
function field(name, value) { return "<" name ":" length(value) ">" value " " }
BEGIN {
    print "Generated for the import benchmark\n<ADIF_VER:5>3.1.4 <PROGRAMID:8>CwBench1 <EOH>"
    for (i = 0; i < records; i++) {
        call = sprintf("K%dXY", 100000 + i % stations)
        sec = i % 86400
        t = sprintf("%02d%02d%02d", int(sec / 3600), int(sec / 60) % 60, sec % 60)
        print field("CALL", call) field("QSO_DATE", sprintf("2024%02d%02d", 1 + int(i / 2419200) % 12, 1 + int(i / 86400) % 28)) \
              field("TIME_ON", t) field("TIME_OFF", t) field("BAND", "20m") field("FREQ", "14.074512") \
              field("MODE", "FT8") field("RST_SENT", "-07") field("RST_RCVD", "-12") field("GRIDSQUARE", "JO22") \
              field("STATION_CALLSIGN", "PA3XYZ") field("MY_GRIDSQUARE", "JO21") field("NAME", "Operator Name") \
              field("COMMENT", "FT8  Sent: -07  Rcvd: -12") field("QSL_SENT", "N") "<EOR>"
    }
}
