<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Card</name>
    <message>
        <source>Card %1</source>
        <translation>Карта %1</translation>
    </message>
    <message>
        <source>This card</source>
        <translation>Эта карта</translation>
    </message>
    <message>
        <source>%1 holds %2 punch that was not read out. Overwrite?</source>
        <translation>%1: %2 отметка не считана. Перезаписать?</translation>
    </message>
    <message>
        <source>%1 holds %2 punches that were not read out. Overwrite?</source>
        <translation>%1: не считано отметок: %2. Перезаписать?</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <source>%1 of %2 programmed, %3 failed</source>
        <translation>Готово %1 из %2, сбоев: %3</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Control %1</source>
        <translation>КП %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Финиш</translation>
    </message>
    <message>
        <source>%1 (unit of control %2)</source>
        <translatorcomment>check: meaning of &apos;unit of control&apos; (second unit of the same control?)</translatorcomment>
        <translation>%1 (станция КП %2)</translation>
    </message>
    <message>
        <source>not yet programmed</source>
        <translation>не запрограммирована</translation>
    </message>
    <message>
        <source>cannot be programmed: %1</source>
        <translation>нельзя запрограммировать: %1</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2; clock set before the PC clock moved</source>
        <translation>запрограммирована в %1, часы: %2; выставлены до сдвига часов ПК</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2</source>
        <translation>запрограммирована в %1, часы: %2</translation>
    </message>
    <message>
        <source>last try failed: %1</source>
        <translation>сбой в прошлый раз: %1</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>the kernel&apos;s clock cannot be read (%1)</source>
        <translation>не удаётся прочитать часы ядра (%1)</translation>
    </message>
    <message>
        <source>the Windows Time service</source>
        <translation>служба времени Windows</translation>
    </message>
    <message>
        <source>%1 cannot be asked (%2)</source>
        <translation>%1: опрос невозможен (%2)</translation>
    </message>
    <message>
        <source>%1 is not running</source>
        <translation>%1: не работает</translation>
    </message>
    <message>
        <source>%1 did not answer (error %2)</source>
        <translation>%1: нет ответа (ошибка %2)</translation>
    </message>
    <message>
        <source>w32time.dll is not there</source>
        <translation>нет w32time.dll</translation>
    </message>
    <message>
        <source>w32time.dll has no W32TimeQueryStatus</source>
        <translation>в w32time.dll нет W32TimeQueryStatus</translation>
    </message>
    <message>
        <source>its status came in an unknown form</source>
        <translation>её состояние в неизвестном формате</translation>
    </message>
    <message>
        <source>this system&apos;s time service is not asked</source>
        <translation>служба времени этой системы не опрашивается</translation>
    </message>
    <message>
        <source>PC clock synchronized (estimated error %1 ms)</source>
        <translation>Часы ПК синхронизированы (погрешность ≈%1 мс)</translation>
    </message>
    <message>
        <source>PC clock synchronized</source>
        <translation>Часы ПК синхронизированы</translation>
    </message>
    <message>
        <source>PC clock not synchronized</source>
        <translation>Часы ПК не синхронизированы</translation>
    </message>
    <message>
        <source>PC clock state unknown: %1</source>
        <translation>Состояние часов ПК неизвестно: %1</translation>
    </message>
    <message>
        <source>PC clock not synchronized: stations take their time from it</source>
        <translation>Часы ПК не синхронизированы: станции берут время с них</translation>
    </message>
    <message>
        <source>PC clock not known to be synchronized: stations take their time from it</source>
        <translation>Синхронизация часов ПК не подтверждена: станции берут время с них</translation>
    </message>
    <message>
        <source>PC clock moved %1%2 s at %3</source>
        <translation>Часы ПК сдвинулись на %1%2 с в %3</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>course data</source>
        <translation>данные дистанций</translation>
    </message>
    <message>
        <source>the file lists more than %1 controls</source>
        <translation>в файле больше %1 КП</translation>
    </message>
    <message>
        <source>the file lists more than %1 courses</source>
        <translation>в файле больше %1 дистанций</translation>
    </message>
    <message>
        <source>a course lists more than %1 controls</source>
        <translation>в дистанции больше %1 КП</translation>
    </message>
    <message>
        <source>the file lists more than %1 course assignments</source>
        <translation>в файле больше %1 назначений дистанций</translation>
    </message>
    <message>
        <source>the course data lists no controls</source>
        <translation>в данных дистанций нет КП</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>соревнование без названия</translation>
    </message>
    <message>
        <source>%1, %2, %3 from %4, %5</source>
        <translation>%1, %2, %3 — %4, %5</translation>
    </message>
    <message>
        <source>%1 control</source>
        <translation>%1 КП</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 КП</translation>
    </message>
    <message>
        <source>%1 start</source>
        <translation>%1 старт</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>стартов: %1</translation>
    </message>
    <message>
        <source>%1 finish</source>
        <translation>%1 финиш</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>финишей: %1</translation>
    </message>
    <message>
        <source>%1 course</source>
        <translation>%1 дистанция</translation>
    </message>
    <message>
        <source>%1 courses</source>
        <translation>дистанций: %1</translation>
    </message>
    <message>
        <source>code 0 marks an empty punch record: its punches would never be read</source>
        <translation>код 0 означает пустую запись: такие отметки не будут считаны</translation>
    </message>
    <message>
        <source>code %1 does not fit: stations take codes up to %2</source>
        <translation>код %1 не подходит: станции принимают коды до %2</translation>
    </message>
    <message>
        <source>code %1 is the Start station&apos;s role code</source>
        <translation>код %1 — служебный код станции Старт</translation>
    </message>
    <message>
        <source>code %1 is the Finish station&apos;s role code</source>
        <translation>код %1 — служебный код станции Финиш</translation>
    </message>
    <message>
        <source>code %1 is the Clearing station&apos;s role code</source>
        <translation>код %1 — служебный код станции Очистка</translation>
    </message>
    <message>
        <source>code %1 is the mark that number writing leaves on a card</source>
        <translation>код %1 — метка, которую оставляет на карте запись номера</translation>
    </message>
    <message>
        <source>the control has no Id</source>
        <translation>у КП нет Id</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 — не число</translation>
    </message>
</context>
<context>
    <name>Entries</name>
    <message>
        <source>a start list or an entry list</source>
        <translation>стартовый протокол или список заявок</translation>
    </message>
    <message>
        <source>the file lists more than %1 entries</source>
        <translation>в файле больше %1 заявок</translation>
    </message>
    <message>
        <source>the start list lists no entries</source>
        <translation>в стартовом протоколе нет участников</translation>
    </message>
    <message>
        <source>the entry list lists no entries</source>
        <translation>в списке заявок нет участников</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>соревнование без названия</translation>
    </message>
    <message>
        <source>%1 in %2 from %3</source>
        <translation>%1, %2 — %3</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 заявка</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>заявок: %1</translation>
    </message>
    <message>
        <source>%1 class</source>
        <translation>%1 группа</translation>
    </message>
    <message>
        <source>%1 classes</source>
        <translation>групп: %1</translation>
    </message>
    <message>
        <source>%1, %2 given to two entries</source>
        <translatorcomment>check: unsure what %1 and %2 stand for (count of cards? card numbers?)</translatorcomment>
        <translation>%1, в двух заявках сразу: %2</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 карта</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>карт: %1</translation>
    </message>
    <message>
        <source>Written: %1, %2, %3</source>
        <translation>Записано: %1, %2, %3</translation>
    </message>
    <message>
        <source>Written: %1, not in the entries</source>
        <translation>Записано: %1, нет в заявках</translation>
    </message>
    <message>
        <source>%1. %2 is on another card too: one of them must be written again</source>
        <translation>%1. %2 есть и на другой карте: одну из них надо перезаписать</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Exporting to %1</source>
        <translation>Экспорт в %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>файл больше %1 МБ</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>не удаётся прочитать файл (%1)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 has no namespace (IOF XML 2.0 or another format)</source>
        <translation>не IOF XML 3.0: у корневого элемента %1 нет пространства имён (IOF XML 2.0 или другой формат)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 is in the namespace %2</source>
        <translation>не IOF XML 3.0: корневой элемент %1 в пространстве имён %2</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: iofVersion is &quot;%1&quot;</source>
        <translation>не IOF XML 3.0: iofVersion = «%1»</translation>
    </message>
    <message>
        <source>not %1: the file is an IOF %2</source>
        <translation>не %1: это файл IOF %2</translation>
    </message>
    <message>
        <source>the file has a document type declaration, which IOF XML never has; it is not read</source>
        <translation>в файле есть объявление типа документа, которого в IOF XML не бывает; файл не читается</translation>
    </message>
    <message>
        <source>the file nests elements deeper than %1 levels</source>
        <translation>вложенность элементов в файле больше %1 уровней</translation>
    </message>
    <message>
        <source>not XML: %1 at line %2</source>
        <translation>не XML: %1 в строке %2</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Действует до выхода, не сохраняется</translation>
    </message>
</context>
<context>
    <name>NumPad</name>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>NumberCorrectionPanel</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read without a number)</source>
        <translation>Номер для карты, считанной в %1 (без номера)</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read as %2)</source>
        <translation>Номер для карты, считанной в %1 (считана как %2)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Active Mode On</source>
        <translation>Активный режим вкл</translation>
    </message>
    <message>
        <source>Active Mode Off</source>
        <translation>Активный режим выкл</translation>
    </message>
    <message>
        <source>Reset / Battery check</source>
        <translation>Сброс / проверка батареи</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Настройка станции</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Стереть карту</translation>
    </message>
    <message>
        <source>Read cell</source>
        <translation>Чтение ячейки</translation>
    </message>
    <message>
        <source>Write cell</source>
        <translation>Запись ячейки</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Считывание</translation>
    </message>
</context>
<context>
    <name>OperationLogPage</name>
    <message>
        <source>moved %1%2 s</source>
        <extracomment>The PC clock moved: %1 is &quot;+&quot; for forward or nothing, %2 the seconds (negative for back)</extracomment>
        <translation>сдвиг %1%2 с</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>All outcomes</source>
        <translation>Все итоги</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Все операции</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>КП</translation>
    </message>
    <message>
        <source>Target time</source>
        <translation>Задано время</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Участник</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Все дни</translation>
    </message>
    <message>
        <source>no local database</source>
        <translation>нет локальной базы</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Ничего не сохраняется: %1</translation>
    </message>
    <message>
        <source>Nothing is kept to export</source>
        <translation>Нечего экспортировать</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Control %1</source>
        <translation>КП %1</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>КП</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Финиш</translation>
    </message>
    <message>
        <source>%1 punch</source>
        <translation>%1 отметка</translation>
    </message>
    <message>
        <source>%1 punches</source>
        <translation>отметок: %1</translation>
    </message>
    <message>
        <source>%1 set for %2</source>
        <translatorcomment>check: what %2 is (a time? a role?)</translatorcomment>
        <translation>%1: настроено на %2</translation>
    </message>
    <message>
        <source>Card read: %1</source>
        <translation>Карта считана: %1</translation>
    </message>
    <message>
        <source>Card %1 written</source>
        <translation>Карта %1 записана</translation>
    </message>
    <message>
        <source>Card %1 formatted</source>
        <translation>Карта %1 стёрта</translation>
    </message>
    <message>
        <source>Card formatted</source>
        <translation>Карта стёрта</translation>
    </message>
    <message>
        <source>%1 card written</source>
        <translatorcomment>check: %1 assumed to be a role name (e.g. Clearing)</translatorcomment>
        <translation>Карта «%1» записана</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Ячейка %1: %2</translation>
    </message>
    <message>
        <source>Cell %1 written</source>
        <translation>Ячейка %1 записана</translation>
    </message>
    <message>
        <source>Beep sent</source>
        <translation>Сигнал подан</translation>
    </message>
    <message>
        <source>Card %1 read: %2</source>
        <translation>Карта %1 считана: %2</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1: не настроено</translation>
    </message>
    <message>
        <source>Card not read</source>
        <translation>Карта не считана</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Не записано</translation>
    </message>
    <message>
        <source>Not formatted</source>
        <translation>Не стёрто</translation>
    </message>
    <message>
        <source>%1 card not written</source>
        <translation>Карта «%1» не записана</translation>
    </message>
    <message>
        <source>Cell %1 not read</source>
        <translation>Ячейка %1 не считана</translation>
    </message>
    <message>
        <source>Cell %1 not written</source>
        <translation>Ячейка %1 не записана</translation>
    </message>
    <message>
        <source>No beep</source>
        <translation>Нет сигнала</translation>
    </message>
    <message>
        <source>no station found</source>
        <translation>станция не найдена</translation>
    </message>
    <message>
        <source>the station could not be opened</source>
        <translation>не удалось открыть станцию</translation>
    </message>
    <message>
        <source>the station could not be opened (%1)</source>
        <translation>не удалось открыть станцию (%1)</translation>
    </message>
    <message>
        <source>%1; is the udev rule 70-tovra-k7.rules installed?</source>
        <translation>%1; установлено ли правило udev 70-tovra-k7.rules?</translation>
    </message>
    <message>
        <source>the station is busy with another operation</source>
        <translation>станция занята другой операцией</translation>
    </message>
    <message>
        <source>no card on the station</source>
        <translation>на станции нет карты</translation>
    </message>
    <message>
        <source>card taken away at cell %1</source>
        <translation>карту убрали на ячейке %1</translation>
    </message>
    <message>
        <source>no reply at cell %1</source>
        <translation>нет ответа на ячейке %1</translation>
    </message>
    <message>
        <source>a reply that did not belong at cell %1</source>
        <translation>чужой ответ на ячейке %1</translation>
    </message>
    <message>
        <source>read back %1 instead of %2 at cell %3</source>
        <translation>прочитано %1 вместо %2 на ячейке %3</translation>
    </message>
    <message>
        <source>station unplugged at cell %1</source>
        <translation>станцию отключили на ячейке %1</translation>
    </message>
    <message>
        <source>the station did not take the beep</source>
        <translation>станция не приняла сигнал</translation>
    </message>
    <message>
        <source>number out of range (0 to %1)</source>
        <translation>номер вне диапазона (0–%1)</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>номер вне диапазона</translation>
    </message>
    <message>
        <source>number %1 out of range (0 to %2)</source>
        <translation>номер %1 вне диапазона (0–%2)</translation>
    </message>
    <message>
        <source>number %1 out of range</source>
        <translation>номер %1 вне диапазона</translation>
    </message>
    <message>
        <source>its punches were not read out</source>
        <translation>её отметки не считаны</translation>
    </message>
    <message>
        <source>Setting %1</source>
        <translation>Настройка: %1</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Чтение карты</translation>
    </message>
    <message>
        <source>Writing card %1</source>
        <translation>Запись карты %1</translation>
    </message>
    <message>
        <source>Formatting card</source>
        <translation>Стирание карты</translation>
    </message>
    <message>
        <source>Writing %1 card</source>
        <translation>Запись карты «%1»</translation>
    </message>
    <message>
        <source>Reading cell %1</source>
        <translation>Чтение ячейки %1</translation>
    </message>
    <message>
        <source>Writing cell %1</source>
        <translation>Запись ячейки %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or off?)</source>
        <translation>принтер %1 принял %2 из %3 байт и больше не принимает (нет бумаги или выключен?)</translation>
    </message>
    <message>
        <source>there is no printer at %1 (unplugged?)</source>
        <translation>нет принтера на %1 (отключён?)</translation>
    </message>
    <message>
        <source>no printer is connected at %1</source>
        <translation>к %1 не подключён принтер</translation>
    </message>
    <message>
        <source>%1 cannot be written by this user (for a USB printer: the group lp)</source>
        <translation>нет прав на запись в %1 (для USB-принтера: группа lp)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a printer (for PDF files: pdf:%1)</source>
        <translation>%1 — папка, а не принтер (для PDF-файлов: pdf:%1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>не удаётся открыть %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 went away during the slip</source>
        <translation>принтер %1 пропал во время печати чека</translation>
    </message>
    <message>
        <source>the printer at %1 failed (%2)</source>
        <translation>сбой принтера %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be opened (%2)</source>
        <translation>не удаётся открыть принтер %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>no file can be written in %1 (%2)</source>
        <translation>в %1 нельзя записать файл (%2)</translation>
    </message>
    <message>
        <source>the slip cannot be written in %1 (%2)</source>
        <translation>не удаётся записать чек в %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 refused the connection (is it on?)</source>
        <translation>принтер %1 отклонил соединение (он включён?)</translation>
    </message>
    <message>
        <source>no host is known as %1</source>
        <translation>хост %1 не найден</translation>
    </message>
    <message>
        <source>the printer at %1 did not answer within %2 s</source>
        <translation>принтер %1 не ответил за %2 с</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be reached (%2)</source>
        <translation>принтер %1 недоступен (%2)</translation>
    </message>
    <message>
        <source>the printer at %1: %2</source>
        <translation>принтер %1: %2</translation>
    </message>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or busy?)</source>
        <translation>принтер %1 принял %2 из %3 байт и больше не принимает (нет бумаги или занят?)</translation>
    </message>
    <message>
        <source>the printer at %1 closed the connection during the slip</source>
        <translation>принтер %1 закрыл соединение во время печати чека</translation>
    </message>
    <message>
        <source>the printer did not finish the slip within %1 s</source>
        <translation>принтер не допечатал чек за %1 с</translation>
    </message>
    <message>
        <source>no receipt printer is set</source>
        <translation>принтер чеков не задан</translation>
    </message>
    <message>
        <source>no fixed-pitch font can be drawn</source>
        <translation>нет моноширинного шрифта</translation>
    </message>
    <message>
        <source>the page cannot be started</source>
        <translation>не удаётся начать страницу</translation>
    </message>
    <message>
        <source>the page cannot be finished</source>
        <translation>не удаётся завершить страницу</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be opened (%2)</source>
        <translation>не удаётся открыть принтер «%1» (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; takes no document (%2)</source>
        <translation>принтер «%1» не принимает документ (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed (%2)</source>
        <translation>сбой принтера «%1» (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; took %2 of %3 bytes</source>
        <translation>принтер «%1» принял %2 из %3 байт</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: printing raw to a printer by name needs the Windows spooler; here give its device file or tcp:// address</source>
        <translation>«%1»: прямая печать на принтер по имени требует диспетчера печати Windows; здесь укажите файл устройства или адрес tcp://</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>нет принтера с именем «%1»</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;: %2</source>
        <translation>принтер «%1»: %2</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed</source>
        <translation>сбой принтера «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this build prints to no system printer; give raw:%1</source>
        <translation>«%1»: эта сборка не печатает на системные принтеры; укажите raw:%1</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>The host refused the connection.</source>
        <translation>Хост отклонил соединение.</translation>
    </message>
    <message>
        <source>The host was not found.</source>
        <translation>Хост не найден.</translation>
    </message>
    <message>
        <source>The host closed the connection without an answer.</source>
        <translation>Хост закрыл соединение без ответа.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Хост не ответил вовремя.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1 with a reply page larger than 1 MiB.</source>
        <translation>Хост ответил HTTP %1 страницей больше 1 МиБ.</translation>
    </message>
    <message>
        <source>The host&apos;s reply was larger than 1 MiB.</source>
        <translation>Ответ хоста больше 1 МиБ.</translation>
    </message>
    <message>
        <source>The host sent the result on to another address (%1); it was not followed.</source>
        <translation>Хост перенаправил результат на другой адрес (%1); переход не выполнен.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1.</source>
        <translation>Хост ответил HTTP %1.</translation>
    </message>
    <message>
        <source>The host&apos;s reply page is too large or too complex to show as a page. Its text:

</source>
        <translation>Страница ответа хоста слишком велика или сложна для показа. Её текст:

</translation>
    </message>
    <message>
        <source>The result could not be sent</source>
        <translation>Результат не отправлен</translation>
    </message>
    <message>
        <source>The result was sent</source>
        <translation>Результат отправлен</translation>
    </message>
    <message>
        <source>Only http and https addresses that name a host can take a result.</source>
        <translation>Результат можно отправить только на адрес http или https с именем хоста.</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>PC858 (Western Europe, with €)</source>
        <translation>PC858 (Западная Европа, с €)</translation>
    </message>
    <message>
        <source>PC850 (Western Europe)</source>
        <translation>PC850 (Западная Европа)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western Europe)</source>
        <translation>Windows-1252 (Западная Европа)</translation>
    </message>
    <message>
        <source>PC852 (Central Europe)</source>
        <translation>PC852 (Центральная Европа)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central Europe)</source>
        <translation>Windows-1250 (Центральная Европа)</translation>
    </message>
    <message>
        <source>PC437 (USA, the usual factory setting)</source>
        <translation>PC437 (США, обычно заводская)</translation>
    </message>
    <message>
        <source>ASCII only (letters transliterated)</source>
        <translation>Только ASCII (транслитерация)</translation>
    </message>
    <message>
        <source>nothing follows the kind of destination</source>
        <translation>после типа назначения ничего не указано</translation>
    </message>
    <message>
        <source>%1 is not a network printer&apos;s address (tcp://host:port)</source>
        <translation>%1 — не адрес сетевого принтера (tcp://host:port)</translation>
    </message>
    <message>
        <source>a network printer&apos;s address is tcp://host:port and nothing more</source>
        <translation>адрес сетевого принтера — tcp://host:port и ничего больше</translation>
    </message>
    <message>
        <source>the port of %1 is not one from 1 to 65535</source>
        <translation>порт в %1 не в диапазоне 1–65535</translation>
    </message>
    <message>
        <source>%1: only tcp:// addresses are printers</source>
        <translation>%1: принтером может быть только адрес tcp://</translation>
    </message>
    <message>
        <source>no receipt printer</source>
        <translation>нет принтера чеков</translation>
    </message>
    <message>
        <source>network printer %1:%2</source>
        <translation>сетевой принтер %1:%2</translation>
    </message>
    <message>
        <source>printer device %1</source>
        <translation>устройство принтера %1</translation>
    </message>
    <message>
        <source>PDF files in %1</source>
        <translation>PDF-файлы в %1</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot;</source>
        <translation>принтер «%1»</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot; (raw)</source>
        <translation>принтер «%1» (raw)</translation>
    </message>
</context>
<context>
    <name>ReceiptsBinding</name>
    <message>
        <source>Test slip</source>
        <translation>Пробный чек</translation>
    </message>
    <message>
        <source>No receipt printer is set</source>
        <translation>Принтер чеков не задан</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Чек не напечатан: %1</translation>
    </message>
    <message>
        <source>that result is no longer kept</source>
        <translation>этот результат больше не хранится</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Print test slip</source>
        <translation>Пробный чек</translation>
    </message>
    <message>
        <source>Print waiting now</source>
        <translation>Печать очереди</translation>
    </message>
    <message>
        <source>Drop waiting</source>
        <translation>Сброс очереди</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>%1 mm, %2 characters</source>
        <translation>%1 mm, %2 симв.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>none: no receipts</source>
        <translation>нет: без чеков</translation>
    </message>
    <message>
        <source>tcp://192.168.1.20:9100, /dev/usb/lp0, a folder for PDF files, raw:NAME or a printer&apos;s name</source>
        <translation>tcp://192.168.1.20:9100, /dev/usb/lp0, папка для PDF-файлов, raw:NAME или имя принтера</translation>
    </message>
    <message>
        <source>Characters</source>
        <translatorcomment>check: label of the code page choice or of characters per line?</translatorcomment>
        <translation>Символы</translation>
    </message>
    <message>
        <source>A receipt after each readout</source>
        <translation>Чек после каждого считывания</translation>
    </message>
    <message>
        <source>Test slip queued for printing</source>
        <translation>Пробный чек в очереди печати</translation>
    </message>
    <message>
        <source>1 slip dropped</source>
        <translation>1 чек сброшен</translation>
    </message>
    <message>
        <source>%1 slips dropped</source>
        <translation>Сброшено чеков: %1</translation>
    </message>
    <message>
        <source> (given for this run)</source>
        <translation> (задано на этот сеанс)</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Действует до выхода, не сохраняется</translation>
    </message>
    <message>
        <source>1 slip waiting</source>
        <translation>1 чек в очереди</translation>
    </message>
    <message>
        <source>%1 slips waiting</source>
        <translation>Чеков в очереди: %1</translation>
    </message>
    <message>
        <source>: receipt not printed: </source>
        <translation>: чек не напечатан: </translation>
    </message>
    <message>
        <source>, printing</source>
        <translation>, печать</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>%1 (read %2)</source>
        <translation>%1 (считано %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Waiting to resend</source>
        <translation>Ждёт повтора</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>%1, next try %2</source>
        <translation>%1, повтор: %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Время бега</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Отметки</translation>
    </message>
    <message>
        <source>State</source>
        <translatorcomment>check: column assumed to show the sending state (Sent, Rejected...)</translatorcomment>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Посл. ошибка</translation>
    </message>
    <message>
        <source>%1 ends neither in .xml nor in .csv</source>
        <translation>%1 не оканчивается на .xml или .csv</translation>
    </message>
    <message>
        <source>the results cannot be read (%1)</source>
        <translation>не удаётся прочитать результаты (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>не удаётся записать %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsBar</name>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>ResultsListPage</name>
    <message>
        <source>Print receipt</source>
        <translation>Печать чека</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Send all unsent</source>
        <translation>Отправить все</translation>
    </message>
    <message>
        <source>Correct number</source>
        <translation>Исправить номер</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>That result is no longer kept</source>
        <translation>Этот результат больше не хранится</translation>
    </message>
    <message>
        <source>That result was sent already</source>
        <translation>Этот результат уже отправлен</translation>
    </message>
    <message>
        <source>That result is being sent: wait for the answer</source>
        <translation>Результат отправляется: дождитесь ответа</translation>
    </message>
    <message>
        <source>A competitor number is needed first: &quot;Correct number&quot;</source>
        <translation>Сначала нужен номер участника: «Исправить номер»</translation>
    </message>
    <message>
        <source>Choose a result first</source>
        <translation>Сначала выберите результат</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>IOF XML result list (*.xml)</source>
        <translation>Протокол результатов IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>Readouts for results programs (*.csv)</source>
        <translation>Считывания для программ подсчёта (*.csv)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Экспорт результатов</translation>
    </message>
    <message>
        <source>Results exported to %1</source>
        <translation>Результаты экспортированы в %1</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <translation>Не удалось экспортировать результаты: %1</translation>
    </message>
    <message>
        <source>%1 results exported to %2</source>
        <translation>Результаты (%1) экспортированы в %2</translation>
    </message>
</context>
<context>
    <name>ResultsStatus</name>
    <message>
        <source>%1 card skipped</source>
        <translation>%1 карта пропущена</translation>
    </message>
    <message>
        <source>%1 cards skipped</source>
        <translation>пропущено карт: %1</translation>
    </message>
    <message>
        <source>Unsent: %1</source>
        <translation>Не отпр.: %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Отклонено: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>Next try %1</source>
        <translation>Снова %1</translation>
    </message>
    <message>
        <source>next try %1</source>
        <translation>снова %1</translation>
    </message>
    <message>
        <source>%1 result is not sent yet</source>
        <translation>%1 результат ещё не отправлен</translation>
    </message>
    <message>
        <source>%1 results are not sent yet</source>
        <translation>Ещё не отправлено результатов: %1</translation>
    </message>
    <message>
        <source>%1 result sent, %2 not sent</source>
        <translation>%1 результат отправлен, не отправлено: %2</translation>
    </message>
    <message>
        <source>%1 results sent, %2 not sent</source>
        <translation>Отправлено результатов: %1, не отправлено: %2</translation>
    </message>
    <message>
        <source>%1; %2 without a number: &quot;Correct number&quot; gives one</source>
        <extracomment>%1: how many were sent and not sent; %2: &quot;3 cards skipped&quot;</extracomment>
        <translation>%1; без номера (%2): номер даёт «Исправить номер»</translation>
    </message>
    <message>
        <source>No. %1: sending</source>
        <translation>№ %1: отправка</translation>
    </message>
    <message>
        <source>No. %1: sent</source>
        <translation>№ %1: отправлен</translation>
    </message>
    <message>
        <source>No. %1: waiting to resend</source>
        <translation>№ %1: ждёт повтора</translation>
    </message>
    <message>
        <source>No. %1: rejected</source>
        <translation>№ %1: отклонён</translation>
    </message>
    <message>
        <source>Card skipped: give it a number under &quot;Results&quot;</source>
        <translation>Карта пропущена: дайте ей номер в «Результаты»</translation>
    </message>
    <message>
        <source>No. %1: skipped, not sent</source>
        <translation>№ %1: пропущен, не отправлен</translation>
    </message>
    <message>
        <source>Results from an earlier run wait to be sent: %1</source>
        <translation>Результаты прошлого сеанса ждут отправки: %1</translation>
    </message>
    <message>
        <source>%1 result waits for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 результат ждёт пароля: «Настройки», введите его, «Скрыть»</translation>
    </message>
    <message>
        <source>%1 results wait for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>Результаты (%1) ждут пароля: «Настройки», введите его, «Скрыть»</translation>
    </message>
    <message>
        <source>Results are not being kept: %1</source>
        <translation>Результаты не сохраняются: %1</translation>
    </message>
    <message>
        <source>%1 result is held in memory only</source>
        <translation>%1 результат только в памяти</translation>
    </message>
    <message>
        <source>%1 results are held in memory only</source>
        <translation>Результаты (%1) только в памяти</translation>
    </message>
</context>
<context>
    <name>Slip</name>
    <message>
        <source>Receipt %1</source>
        <translation>Чек %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Нет КП: %1</translation>
    </message>
    <message>
        <source>No finish</source>
        <translation>Нет финиша</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Punched</source>
        <translatorcomment>check: column with the clock time of the punch; 7 chars max</translatorcomment>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Перегон</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>пропуск</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Клуб</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Финиш</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>No punches</source>
        <translation>Нет отметок</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Отметки</translation>
    </message>
    <message>
        <source>Extra punches</source>
        <translation>Лишние отметки</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>StationIndicator</name>
    <message>
        <source>Station: looking</source>
        <translation>Станция: поиск</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Станция подключена</translation>
    </message>
    <message>
        <source>No station</source>
        <translation>Нет станции</translation>
    </message>
</context>
<context>
    <name>StationsChecklistPage</name>
    <message>
        <source>Import course</source>
        <translation>Импорт дист.</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Импорт заявок</translation>
    </message>
    <message>
        <source>Add Clearing</source>
        <translation>+ Очистка</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <translation>гггг-мм-дд</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Соревн.</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Ничего не сохраняется: %1</translation>
    </message>
    <message>
        <source>Cards given to two entries: %1</source>
        <translation>Карты в двух заявках: %1</translation>
    </message>
    <message>
        <source>No course imported</source>
        <translation>Дистанции не загружены</translation>
    </message>
    <message>
        <source>%1 cannot be programmed: %2</source>
        <translation>%1 — нельзя запрограммировать: %2</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>Не удаётся импортировать %1: %2</translation>
    </message>
    <message>
        <source>Replace the %1 stations of %2 with those of %3?</source>
        <translation>Заменить станции %2 (%1 шт.) станциями из %3?</translation>
    </message>
    <message>
        <source>the imported course</source>
        <translation>загруженной дистанции</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Replace the %1 entries of %2 with those of %3?</source>
        <translation>Заменить заявки %2 (%1 шт.) заявками из %3?</translation>
    </message>
    <message>
        <source>the imported list</source>
        <translation>загруженного списка</translation>
    </message>
    <message>
        <source>Import course data</source>
        <translation>Импорт дистанций</translation>
    </message>
    <message>
        <source>IOF XML course data (*.xml)</source>
        <translation>Дистанции IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>IOF XML start or entry list (*.xml)</source>
        <translation>Стартовый протокол или заявки IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>Export the stations</source>
        <translation>Экспорт станций</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Stations exported to %1</source>
        <translation>Станции экспортированы в %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>the database file %1 was deleted</source>
        <translation>файл базы данных %1 удалён</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>база данных только для чтения</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>база данных заблокирована другой программой</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>не удаётся открыть файл базы данных</translation>
    </message>
    <message>
        <source>there is no database at %1</source>
        <translation>нет базы данных в %1</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (libqt6sql6-sqlite) is not installed</source>
        <translation>не установлен драйвер SQLite для Qt (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>не удаётся открыть %1 (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>не удаётся прочитать %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>the database %1 is in use by another running copy of the program</source>
        <translation>база данных %1 занята другой запущенной копией программы</translation>
    </message>
    <message>
        <source>the lock beside %1 cannot be written</source>
        <translation>не удаётся записать файл блокировки рядом с %1</translation>
    </message>
    <message>
        <source>journal mode %1 instead of WAL</source>
        <translation>режим журнала %1 вместо WAL</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2)</source>
        <translation>нельзя использовать %1 (%2)</translation>
    </message>
    <message>
        <source>the courses cannot be kept</source>
        <translation>не удаётся сохранить дистанции</translation>
    </message>
    <message>
        <source>the courses cannot be replaced</source>
        <translation>не удаётся заменить дистанции</translation>
    </message>
    <message>
        <source>a course cannot be kept</source>
        <translation>не удаётся сохранить дистанцию</translation>
    </message>
    <message>
        <source>a course assignment cannot be kept</source>
        <translation>не удаётся сохранить назначение дистанции</translation>
    </message>
    <message>
        <source>the entries cannot be kept</source>
        <translation>не удаётся сохранить заявки</translation>
    </message>
    <message>
        <source>the entries cannot be replaced</source>
        <translation>не удаётся заменить заявки</translation>
    </message>
    <message>
        <source>an entry cannot be kept</source>
        <translation>не удаётся сохранить заявку</translation>
    </message>
    <message>
        <source>the entries cannot be read</source>
        <translation>не удаётся прочитать заявки</translation>
    </message>
    <message>
        <source>the event&apos;s stations cannot be kept</source>
        <translation>не удаётся сохранить станции соревнования</translation>
    </message>
    <message>
        <source>a station cannot be kept</source>
        <translation>не удаётся сохранить станцию</translation>
    </message>
    <message>
        <source>the stations cannot be replaced</source>
        <translation>не удаётся заменить станции</translation>
    </message>
    <message>
        <source>the event cannot be kept</source>
        <translation>не удаётся сохранить соревнование</translation>
    </message>
    <message>
        <source>the stations cannot be read</source>
        <translation>не удаётся прочитать станции</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>the operation journal cannot be made</source>
        <translation>не удаётся создать журнал операций</translation>
    </message>
    <message>
        <source>the operation cannot be kept</source>
        <translation>не удаётся сохранить операцию</translation>
    </message>
    <message>
        <source>the move of the PC clock cannot be kept</source>
        <translation>не удаётся сохранить сдвиг часов ПК</translation>
    </message>
    <message>
        <source>the operation journal cannot be read</source>
        <translation>не удаётся прочитать журнал операций</translation>
    </message>
    <message>
        <source>the receipt queue cannot be kept</source>
        <translation>не удаётся сохранить очередь чеков</translation>
    </message>
    <message>
        <source>a slip cannot be queued</source>
        <translation>не удаётся поставить чек в очередь</translation>
    </message>
    <message>
        <source>old slips cannot be dropped</source>
        <translation>не удаётся удалить старые чеки</translation>
    </message>
    <message>
        <source>the waiting slips cannot be read</source>
        <translation>не удаётся прочитать очередь чеков</translation>
    </message>
    <message>
        <source>a printed slip cannot be noted</source>
        <translation>не удаётся отметить напечатанный чек</translation>
    </message>
    <message>
        <source>a failed print cannot be noted</source>
        <translation>не удаётся отметить сбой печати</translation>
    </message>
    <message>
        <source>the waiting slips cannot be dropped</source>
        <translation>не удаётся сбросить очередь чеков</translation>
    </message>
    <message>
        <source>the results table cannot be made</source>
        <translation>не удаётся создать таблицу результатов</translation>
    </message>
    <message>
        <source>results cannot be kept</source>
        <translation>не удаётся сохранить результаты</translation>
    </message>
    <message>
        <source>a result cannot be kept</source>
        <translation>не удаётся сохранить результат</translation>
    </message>
    <message>
        <source>an outcome cannot be kept</source>
        <translation>не удаётся сохранить итог</translation>
    </message>
    <message>
        <source>a result cannot be readdressed</source>
        <translatorcomment>check: &apos;readdressed&apos; taken as: result moved to another competitor number</translatorcomment>
        <translation>не удаётся переназначить результат</translation>
    </message>
    <message>
        <source>a number cannot be corrected</source>
        <translation>не удаётся исправить номер</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>External reader mode</source>
        <translation>Режим считывания</translation>
    </message>
    <message>
        <source>Controls</source>
        <translatorcomment>check: assumed a group of buttons, not orienteering controls (КП)</translatorcomment>
        <translation>КП</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Allow to read number from card</source>
        <translation>Читать номер с карты</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>http:// sends the password unencrypted: https:// protects it</source>
        <translation>http:// передаёт пароль открыто: https:// защищает его</translation>
    </message>
    <message>
        <source>With an http:// host the password travels unencrypted: anyone on the network can read it. An https:// host protects it.</source>
        <translation>С хостом http:// пароль идёт открыто: его может прочитать любой в сети. Хост https:// защищает его.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translatorcomment>check: kept short for the button (full: «Показать настройки»)</translatorcomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Чеки</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Waiting for card</source>
        <translation>Ожидание карты</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Чтение карты</translation>
    </message>
    <message>
        <source>Input number</source>
        <translation>Введите номер</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Event stations</source>
        <translation>Станции</translation>
    </message>
    <message>
        <source>Hardware Setup</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translatorcomment>check: &apos;Сервис&apos; used for Advanced (short); alternative «Доп. настройки»</translatorcomment>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Check Units</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Set Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>   Control</source>
        <translation>   КП</translation>
    </message>
    <message>
        <source>Increment</source>
        <translatorcomment>check: assumed the number/code goes up by one after each write</translatorcomment>
        <translation>Авто +1</translation>
    </message>
    <message>
        <source>   Clearing</source>
        <translation>   Очистка</translation>
    </message>
    <message>
        <source>   Start</source>
        <translation>   Старт</translation>
    </message>
    <message>
        <source>   Finish</source>
        <translation>   Финиш</translation>
    </message>
    <message>
        <source>   Advanced</source>
        <translation>   Сервис</translation>
    </message>
    <message>
        <source>   Operation log</source>
        <translation>   Журнал операций</translation>
    </message>
    <message>
        <source>   External reader</source>
        <translation>   Считывание</translation>
    </message>
    <message>
        <source>   Active Mode On</source>
        <translation>   Акт. режим вкл</translation>
    </message>
    <message>
        <source>   Active Mode Off</source>
        <translation>   Акт. режим выкл</translation>
    </message>
    <message>
        <source>   Reset / Battery check</source>
        <translation>   Сброс / батарея</translation>
    </message>
    <message>
        <source>Simple commands</source>
        <translation>Простые команды</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Яч.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Знач.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Чит.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Зап.</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>   Show main settings</source>
        <translation>   Осн. настройки</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>В файл</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>В буфер обмена</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Clearing card</source>
        <translatorcomment>check: unsure whether this writes a Clearing (service) card or just clears the card</translatorcomment>
        <translation>Очистить карту</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Стереть карту</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>Журнал операций</translation>
    </message>
    <message>
        <source>%1 punch copied to the clipboard</source>
        <translation>%1 отметка скопирована в буфер обмена</translation>
    </message>
    <message>
        <source>%1 punches copied to the clipboard</source>
        <translation>Отметки (%1) скопированы в буфер обмена</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>%1 punch saved to %2</source>
        <translation>%1 отметка сохранена в %2</translation>
    </message>
    <message>
        <source>%1 punches saved to %2</source>
        <translation>Отметки (%1) сохранены в %2</translation>
    </message>
    <message>
        <source>Ask before overwriting punches</source>
        <translation>Спрашивать о перезаписи отметок</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Read failed, retrying</source>
        <translation>Ошибка чтения, повтор</translation>
    </message>
    <message>
        <source>Type the number and press Enter, or &quot;Skip card&quot;</source>
        <translation>Введите номер, «Ввод» или «Пропустить»</translation>
    </message>
    <message>
        <source>Reader stopped while the settings are open: &quot;Hide&quot; starts it</source>
        <translation>Считывание стоит: «Скрыть» запустит его</translation>
    </message>
    <message>
        <source>Reader stopped: &quot;Show settings&quot;, then &quot;Hide&quot; starts it</source>
        <translation>Считывание остановлено: «Настройки», затем «Скрыть» запустит его</translation>
    </message>
    <message>
        <source>Reader running, but no station: plug the master station in</source>
        <translation>Считывание идёт, но нет станции: подключите мастер-станцию</translation>
    </message>
    <message>
        <source>The last card was not read whole: lay it on the station again</source>
        <translation>Последняя карта считана не полностью: приложите её к станции снова</translation>
    </message>
    <message>
        <source>Reader running: cards are read as they come</source>
        <translation>Считывание идёт: карты читаются по мере поступления</translation>
    </message>
    <message>
        <source>A number is needed: type it, then Enter</source>
        <translation>Нужен номер: введите его и нажмите «Ввод»</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Действует до выхода, не сохраняется</translation>
    </message>
    <message>
        <source>Receipt queued for printing</source>
        <translation>Чек в очереди печати</translation>
    </message>
    <message>
        <source>: &quot;Receipts&quot; under &quot;Show settings&quot;</source>
        <translation>: «Чеки» в разделе «Настройки»</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Чек не напечатан: %1</translation>
    </message>
    <message>
        <source>%1. Exit anyway?</source>
        <translation>%1. Всё равно выйти?</translation>
    </message>
    <message>
        <source>Exit anyway</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>   Language</source>
        <translation>   Язык</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>no start punch or start time: %1</source>
        <translation>нет отметки или времени старта: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>нет КП %1</translation>
    </message>
    <message>
        <source>no finish</source>
        <translation>нет финиша</translation>
    </message>
    <message>
        <source>check by hand</source>
        <translation>проверить вручную</translation>
    </message>
    <message>
        <source>no course</source>
        <translation>нет дистанции</translation>
    </message>
    <message>
        <source>not in the entries</source>
        <translation>нет в заявках</translation>
    </message>
</context>
</TS>
