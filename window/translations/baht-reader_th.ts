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
        <translation>บันทึกเสียงของฉัน… (&amp;V)</translation>
    </message>
    <message>
        <source>Too long to be an amount: the box keeps its text.</source>
        <translation>ยาวเกินกว่าจะเป็นจำนวนเงิน ช่องจึงคงข้อความเดิมไว้</translation>
    </message>
    <message>
        <source>Copy in E&amp;nglish</source>
        <translation>คัดลอกเป็นภาษาอังกฤษ (&amp;N)</translation>
    </message>
    <message>
        <source>Speak &amp;slowly, word by word</source>
        <translation>พูดช้า ๆ ทีละคำ (&amp;S)</translation>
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
        <translation>ได้ยินแต่ความเงียบ ตรวจดูไมโครโฟนแล้วพูดคำนั้นอีกครั้ง</translation>
    </message>
    <message>
        <source>The take is too short to be a word: say the word again.</source>
        <translation>เสียงที่บันทึกสั้นเกินกว่าจะเป็นคำ พูดคำนั้นอีกครั้ง</translation>
    </message>
    <message>
        <source>The take is longer than 3 seconds: say the word on its own, then pause.</source>
        <translation>เสียงที่บันทึกยาวเกิน 3 วินาที พูดคำนั้นคำเดียวแล้วหยุด</translation>
    </message>
    <message>
        <source>The take is distorted because it was too loud: speak softer or further from the microphone, and record again.</source>
        <translation>เสียงที่บันทึกแตกเพราะดังเกินไป พูดให้เบาลงหรือห่างไมโครโฟนออกไป แล้วบันทึกใหม่</translation>
    </message>
    <message>
        <source>Shipped clip</source>
        <translation>คลิปที่ให้มา</translation>
    </message>
    <message>
        <source>Own recording</source>
        <translation>เสียงของคุณ</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>ไม่มี</translation>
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
        <translation>เล่น (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Use the shipped clip</source>
        <translation>ใช้คลิปที่ให้มา (&amp;U)</translation>
    </message>
    <message>
        <source>Spea&amp;k</source>
        <translation>พูด (&amp;K)</translation>
    </message>
    <message>
        <source>Record my voice</source>
        <translation>บันทึกเสียงของฉัน</translation>
    </message>
    <message>
        <source>Select a word, press Record and say it.
Recording stops by itself when you pause.</source>
        <translation>เลือกคำ กดบันทึก แล้วพูดคำนั้น
การบันทึกจะหยุดเองเมื่อคุณหยุดพูด</translation>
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
        <translation>วรรณยุกต์</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>คลิปเสียง</translation>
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
        <translation>ลองจำนวนเงิน</translation>
    </message>
    <message>
        <source>&amp;Try an amount:</source>
        <translation>ลองจำนวนเงิน (&amp;T):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Recording is not available: there is no folder for your own recordings apart from the installed clips.</source>
        <translation>บันทึกเสียงไม่ได้ เพราะไม่มีโฟลเดอร์สำหรับเสียงของคุณแยกจากคลิปที่ติดตั้งไว้</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>บันทึก (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Record again</source>
        <translation>บันทึกใหม่ (&amp;R)</translation>
    </message>
    <message>
        <source>Stop &amp;recording</source>
        <translation>หยุดบันทึก (&amp;R)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Recording %1: say it now.</source>
        <translation>กำลังบันทึก %1 พูดได้เลย</translation>
    </message>
    <message>
        <source>The previous clip is kept.</source>
        <translation>ยังใช้คลิปเดิมอยู่</translation>
    </message>
    <message>
        <source>The recording could not be saved. The previous clip is kept.</source>
        <translation>บันทึกเสียงลงไฟล์ไม่ได้ ยังใช้คลิปเดิมอยู่</translation>
    </message>
    <message>
        <source>Saved your recording of %1. Play it to hear it.</source>
        <translation>บันทึกเสียง %1 ของคุณแล้ว กดเล่นเพื่อฟัง</translation>
    </message>
    <message>
        <source>%1 uses the shipped clip again.</source>
        <translation>%1 กลับไปใช้คลิปที่ให้มา</translation>
    </message>
    <message>
        <source>Your recording could not be deleted.</source>
        <translation>ลบเสียงที่คุณบันทึกไว้ไม่ได้</translation>
    </message>
    <message>
        <source>The take crackles with clicks, too many to smooth over: check the microphone&apos;s cable and plug, and record again.</source>
        <translation>เสียงที่บันทึกมีเสียงคลิกแทรกมากเกินกว่าจะแก้ได้ ตรวจสายและปลั๊กของไมโครโฟน แล้วบันทึกใหม่</translation>
    </message>
    <message>
        <source>Saved your recording of %1, but it stays quieter than the other words: a burst in the take, a plosive into the microphone or a knock, kept it from being raised. Record it again from a little further away to make it as loud.</source>
        <translation>บันทึกเสียง %1 ของคุณแล้ว แต่เสียงยังเบากว่าคำอื่น เพราะมีเสียงกระแทกในเสียงที่บันทึก เช่น ลมจากปากกระทบไมโครโฟนหรือเสียงเคาะ จึงเพิ่มความดังไม่ได้ บันทึกใหม่โดยอยู่ห่างไมโครโฟนอีกเล็กน้อยเพื่อให้ดังเท่าคำอื่น</translation>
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
        <translation>มีคำหนึ่งไม่ได้อ่านออกเสียง: เล่นเสียงของคำนั้นไม่ได้</translation>
    </message>
    <message>
        <source>No microphone can be used, so nothing can be recorded.</source>
        <translation>ใช้ไมโครโฟนไม่ได้ จึงบันทึกเสียงไม่ได้</translation>
    </message>
</context>
</TS>
