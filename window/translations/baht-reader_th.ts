<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>Form1</name>
    <message>
        <source>Amount</source>
        <translation>จำนวนเงิน</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>คำอ่าน</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>เสียง (&amp;S)</translation>
    </message>
    <message>
        <source>Copy r&amp;eading</source>
        <translation>คัดลอกคำอ่าน (&amp;E)</translation>
    </message>
    <message>
        <source>Copy for a &amp;document</source>
        <translation>คัดลอกสำหรับเอกสาร (&amp;D)</translation>
    </message>
    <message>
        <source>Record my &amp;voice…</source>
        <translation>อัดเสียงของฉัน… (&amp;V)</translation>
    </message>
    <message>
        <source>Too long to be an amount: the box keeps its text.</source>
        <translation>ข้อความยาวเกินกว่าจะเป็นจำนวนเงิน ช่องยังคงข้อความเดิมไว้</translation>
    </message>
    <message>
        <source>Copy in E&amp;nglish</source>
        <translation>คัดลอกเป็นภาษาอังกฤษ (&amp;N)</translation>
    </message>
    <message>
        <source>Nothing to speak: type an amount.</source>
        <translation>ไม่มีอะไรให้อ่านออกเสียง: พิมพ์จำนวนเงินก่อน</translation>
    </message>
    <message>
        <source>Nothing to speak: this is not an amount.</source>
        <translation>ไม่มีอะไรให้อ่านออกเสียง: ข้อความนี้ไม่ใช่จำนวนเงิน</translation>
    </message>
    <message>
        <source>Nothing to speak: the amount is negative.</source>
        <translation>ไม่มีอะไรให้อ่านออกเสียง: จำนวนเงินติดลบ</translation>
    </message>
    <message>
        <source>S&amp;top speaking</source>
        <translation>หยุดอ่านออกเสียง (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>ออก (&amp;Q)</translation>
    </message>
    <message>
        <source>Speak &amp;slowly, word by word</source>
        <translation>อ่านช้า ๆ ทีละคำ (&amp;S)</translation>
    </message>
    <message>
        <source>Read only up to “%1”.</source>
        <translation>อ่านได้ถึง “%1” เท่านั้น</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>In the system&apos;s own words: %1</source>
        <translation>ข้อความจากระบบ: %1</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>วาง (&amp;P)</translation>
    </message>
</context>
<context>
    <name>RecorderDialog</name>
    <message>
        <source>Only silence was heard: check the microphone and say the word again.</source>
        <translation>ไม่ได้ยินเสียงพูด ตรวจดูไมโครโฟนแล้วพูดคำนั้นอีกครั้ง</translation>
    </message>
    <message>
        <source>The take is too short to be a word: say the word again.</source>
        <translation>เสียงที่อัดสั้นเกินกว่าจะเป็นคำ พูดคำนั้นอีกครั้ง</translation>
    </message>
    <message>
        <source>The take is longer than 3 seconds: say the word on its own, then pause.</source>
        <translation>เสียงที่อัดยาวเกิน 3 วินาที พูดคำนั้นคำเดียวแล้วหยุด</translation>
    </message>
    <message>
        <source>The take is distorted because it was too loud: speak softer or further from the microphone, and record again.</source>
        <translation>เสียงที่อัดแตกเพราะดังเกินไป พูดให้เบาลงหรือห่างไมโครโฟนออกไป แล้วอัดใหม่</translation>
    </message>
    <message>
        <source>Shipped clip</source>
        <translation>เสียงของโปรแกรม</translation>
    </message>
    <message>
        <source>Own recording</source>
        <translation>เสียงที่คุณอัดไว้</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>ไม่มีไฟล์เสียง</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>สามัญ</translation>
    </message>
    <message>
        <source>low</source>
        <translation>เอก</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>โท</translation>
    </message>
    <message>
        <source>high</source>
        <translation>ตรี</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>จัตวา</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>ฟัง (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Use the shipped clip</source>
        <translation>ใช้เสียงของโปรแกรม (&amp;U)</translation>
    </message>
    <message>
        <source>Spea&amp;k</source>
        <translation>อ่านออกเสียง (&amp;K)</translation>
    </message>
    <message>
        <source>Record my voice</source>
        <translation>อัดเสียงของฉัน</translation>
    </message>
    <message>
        <source>Select a word, press Record and say it.
Recording stops by itself when you pause.</source>
        <translation>เลือกคำ กดอัดเสียง แล้วพูดคำนั้น
การอัดจะหยุดเองเมื่อคุณหยุดพูด</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>คำ</translation>
    </message>
    <message>
        <source>Romanisation</source>
        <translation>อักษรโรมัน</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>เสียงวรรณยุกต์</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>เสียงที่ใช้</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>คำ</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>คำ (&amp;W):</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>ระดับเสียง:</translation>
    </message>
    <message>
        <source>Try an amount</source>
        <translation>ลองฟังจำนวนเงิน</translation>
    </message>
    <message>
        <source>&amp;Try an amount:</source>
        <translation>ลองฟังจำนวนเงิน (&amp;T):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Recording is not available: there is no folder for your own recordings apart from the installed clips.</source>
        <translation>อัดเสียงไม่ได้ เพราะไม่มีโฟลเดอร์สำหรับเสียงที่คุณอัด แยกจากเสียงที่ติดตั้งมากับโปรแกรม</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>อัดเสียง (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Record again</source>
        <translation>อัดใหม่ (&amp;R)</translation>
    </message>
    <message>
        <source>Stop &amp;recording</source>
        <translation>หยุดอัด (&amp;R)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Recording %1: say it now.</source>
        <translation>กำลังอัดเสียง %1 พูดได้เลย</translation>
    </message>
    <message>
        <source>The previous clip is kept.</source>
        <translation>ยังใช้เสียงเดิมอยู่</translation>
    </message>
    <message>
        <source>The recording could not be saved. The previous clip is kept.</source>
        <translation>บันทึกเสียงที่อัดไม่ได้ ยังใช้เสียงเดิมอยู่</translation>
    </message>
    <message>
        <source>Saved your recording of %1. Play it to hear it.</source>
        <translation>บันทึกเสียง %1 ที่คุณอัดแล้ว กด ฟัง เพื่อฟังเสียง</translation>
    </message>
    <message>
        <source>%1 uses the shipped clip again.</source>
        <translation>%1 กลับไปใช้เสียงของโปรแกรมแล้ว</translation>
    </message>
    <message>
        <source>Your recording could not be deleted.</source>
        <translation>ลบเสียงที่คุณอัดไว้ไม่ได้</translation>
    </message>
    <message>
        <source>Your recording of “%1” cannot be played: record it again, or use the shipped clip.</source>
        <translation>เล่นเสียง “%1” ที่คุณอัดไว้ไม่ได้: อัดใหม่ หรือใช้เสียงของโปรแกรม</translation>
    </message>
    <message>
        <source>Broken recording</source>
        <translation>เสียงที่อัดไว้เสีย</translation>
    </message>
    <message>
        <source>The take crackles with clicks, too many to smooth over: check the microphone&apos;s cable and plug, and record again.</source>
        <translation>เสียงที่อัดมีเสียงคลิกแทรกมากเกินกว่าจะแก้ได้ ตรวจสายและปลั๊กของไมโครโฟน แล้วอัดใหม่</translation>
    </message>
    <message>
        <source>Saved your recording of %1, but it stays quieter than the other words: a burst in the take, a plosive into the microphone or a knock, kept it from being raised. Record it again from a little further away to make it as loud.</source>
        <translation>บันทึกเสียง %1 ที่คุณอัดแล้ว แต่เสียงยังเบากว่าคำอื่น เพราะมีเสียงกระแทกในเสียงที่อัด เช่น ลมจากปากกระทบไมโครโฟนหรือเสียงเคาะ จึงเพิ่มความดังไม่ได้ อัดใหม่โดยอยู่ห่างไมโครโฟนอีกเล็กน้อยเพื่อให้ดังเท่าคำอื่น</translation>
    </message>
</context>
<context>
    <name>SoundNotice</name>
    <message>
        <source>No sound: the program&apos;s sound module is missing.</source>
        <translation>ไม่มีเสียง: ไม่พบส่วนเล่นเสียงของโปรแกรม</translation>
    </message>
    <message>
        <source>No sound: no sound device could be opened.</source>
        <translation>ไม่มีเสียง: เปิดอุปกรณ์เสียงไม่ได้</translation>
    </message>
    <message>
        <source>The sound was cut short: the sound device stopped.</source>
        <translation>เสียงขาดหาย: อุปกรณ์เสียงหยุดทำงาน</translation>
    </message>
    <message>
        <source>A word was left out: its recording cannot be played.</source>
        <translation>ข้ามไปหนึ่งคำ: เล่นเสียงของคำนั้นไม่ได้</translation>
    </message>
    <message>
        <source>No microphone can be used, so nothing can be recorded.</source>
        <translation>ใช้ไมโครโฟนไม่ได้ จึงอัดเสียงไม่ได้</translation>
    </message>
    <message>
        <source>“%1” was left out: your recording of it cannot be played.</source>
        <translation>ข้ามคำ “%1”: เล่นเสียงที่คุณอัดไว้ไม่ได้</translation>
    </message>
    <message>
        <source>“%1” was left out: its recording cannot be played.</source>
        <translation>ข้ามคำ “%1”: เล่นเสียงของคำนี้ไม่ได้</translation>
    </message>
</context>
</TS>
