object TestForm: TTestForm
  PixelsPerInch = 1
  object Image1: TImage
  end
  object Button1: TButton
  end
end
